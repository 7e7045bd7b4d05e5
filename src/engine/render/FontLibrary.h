#pragma once

#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace engine {

// The open fonts, by pixel size, weight and outline. Opened on first use and kept for the run;
// works without a display. Font files default to the bundled DejaVu Sans and its bold cut.
class FontLibrary {
public:
    static FontLibrary& Shared();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // Replaces the font files; closes the fonts opened so far.
    void SetFontFiles(std::string regular, std::string bold);
    const std::string& FontFile(bool bold) const { return bold ? _boldPath : _regularPath; }

    // A font of `pixelSize` (clamped to 1..512). Throws std::runtime_error naming the file when it cannot be
    // opened. The pointer stays valid until SetFontFiles or the end of the run.
    _TTF_Font* Get(int pixelSize, bool bold, int outline = 0);

private:
    FontLibrary();
    void CloseAll();

    std::string _regularPath;
    std::string _boldPath;
    std::map<std::tuple<int, bool, int>, _TTF_Font*> _fonts;
};

}  // namespace engine
