/*
 * Checks a persistent store of typed preferences by closing it and opening the same file again.
 * Changes gather in the open store and reach other readers on Save or when the store is destroyed,
 * which is why many tests use inner blocks. A file that cannot be read as a store is set aside,
 * and a new one takes its place.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/TempDir.h"

using namespace engine;

TEST(KeyValueStore, ValuesSurviveAReopenWithOddKeysAndLargeValues) {
    support::TempDir folder;
    const auto file = folder.Path() / "prefs.db";
    const std::string document = R"({"events":[)" + std::string(300000, ' ') + R"({"name":"it's \"quoted\""}]})";
    // The first two keys differ only by a trailing space. Each key stores its own index, so if
    // they were merged the first would read back "1" instead of "0". The last key needs its
    // explicit length of 10, as a plain literal would end at the nul.
    const std::string oddKeys[] = {"ORVAN_CACHED_GAME_CONFIG ", "ORVAN_CACHED_GAME_CONFIG", "", "'; DROP TABLE prefs; --",
                                   "ключ ✓", std::string("nul\0inside", 10)};
    {
        KeyValueStore store(file);
        for (std::size_t i = 0; i < std::size(oddKeys); ++i) store.SetString(oddKeys[i], std::to_string(i));
        store.SetString("Analytics_Events_To_Track", document);
        store.SetInt("lives", -7);
        store.SetFloat("volume", 0.1f);
        store.SetString("empty", "");
        store.Save();
    }
    KeyValueStore store(file);
    for (std::size_t i = 0; i < std::size(oddKeys); ++i) EXPECT_EQ(store.GetString(oddKeys[i]), std::to_string(i));
    EXPECT_EQ(store.GetString("Analytics_Events_To_Track"), document);
    EXPECT_EQ(store.GetInt("lives"), -7);
    // Compared exactly: the float must come back bit for bit, not merely close.
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST(KeyValueStore, MissingKeysAndOtherTypesGiveTheDefault) {
    support::TempDir folder;
    KeyValueStore store(folder.Path() / "prefs.db");
    store.SetInt("count", 3);
    store.SetString("name", "reef");
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    // Types are not converted: an int read as text or float gives the caller's default, just like
    // a missing key.
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(store.GetInt("name", -1), -1);
    store.SetString("count", "now text");  // a key changes type when set again
    EXPECT_EQ(store.GetString("count"), "now text");
    EXPECT_EQ(store.GetInt("count", 9), 9);
}

TEST(KeyValueStore, DeletesOneKeyOrAll) {
    support::TempDir folder;
    const auto file = folder.Path() / "prefs.db";
    {
        KeyValueStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.DeleteKey("a");
        // Deleting an unknown key does nothing and raises no error.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.HasKey("b"));
    }
    {
        // Save was not called above, so these values show that destroying the store keeps its
        // changes.
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("c"), 3);
        store.DeleteAll();
    }
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST(KeyValueStore, UnsavedChangesAreNotInTheFileUntilSave) {
    support::TempDir folder;
    const auto file = folder.Path() / "prefs.db";
    KeyValueStore writer(file);
    writer.SetString("User_Data", "{}");
    {
        // A second store on the same file while the writer is still open; it sees only what has
        // been saved.
        KeyValueStore reader(file);
        EXPECT_FALSE(reader.HasKey("User_Data"));
    }
    writer.Save();
    KeyValueStore reader(file);
    EXPECT_EQ(reader.GetString("User_Data"), "{}");
}

TEST(KeyValueStore, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    support::TempDir folder;
    const auto file = folder.Path() / "prefs.db";
    const std::string garbage(4096, 'G');
    Files::WriteFileAtomically(file, garbage);
    KeyValueStore store(file);
    // Fatal on failure, because the next line dereferences the optional.
    ASSERT_TRUE(store.RecoveredFile().has_value());
    EXPECT_EQ(Files::ReadText(*store.RecoveredFile()), garbage);
    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("fresh", 1);
    store.Save();
    EXPECT_EQ(store.GetInt("fresh"), 1);
}
