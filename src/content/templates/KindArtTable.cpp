/*
 * Describes the look of each kind as a list of sprite parts, each with an offset and a scale, and
 * can turn that list into interface images. ArtOf picks the recipe: plain balls by enum range,
 * boosters and decorations by name prefix, a few kinds by switch, and the remaining ones by name
 * in ObstacleArt. Colours and state numbers are read out of the kind's name, so renaming a kind
 * can change its picture. Parts are listed from back to front, and AddImages creates its children
 * in that order.
 */
#include "content/templates/KindArtTable.h"

#include <string>
#include <string_view>

#include "content/templates/ArtPieces.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using engine::Color;
using namespace ArtPieces;

constexpr Color Gold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr Color Brown{0.55f, 0.34f, 0.18f, 1.0f};
constexpr Color Grey{0.55f, 0.58f, 0.62f, 1.0f};
constexpr Color Ice{0.8f, 0.93f, 1.0f, 1.0f};
constexpr Color Navy{0.1f, 0.14f, 0.25f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Teal{0.1f, 0.7f, 0.7f, 1.0f};
constexpr Color Coral{1.0f, 0.45f, 0.4f, 1.0f};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The state number at the end of a name ("Stone3" -> 3), 1 without one.
int StateOf(std::string_view name) {
    // Only the last character counts, so a name ending in 0 or 1 also gives 1, and so would a
    // family without numbers.
    const char last = name.empty() ? '\0' : name.back();
    return last >= '2' && last <= '9' ? last - '0' : 1;
}

// The colour name in a kind's name after its family ("BarrelGreen" -> "Green").
std::string_view ColorPart(std::string_view name, std::string_view family) {
    // The name must begin with the family, which callers check first; substr throws if the name is
    // shorter. The result is a view into the caller's text and must not outlive it. For example,
    // "IceBallRed2" loses "IceBall", then the "2", and leaves "Red".
    std::string_view rest = name.substr(family.size());
    while (!rest.empty() && rest.back() >= '0' && rest.back() <= '9') rest.remove_suffix(1);
    return rest;
}

KindArt Penguin(Color body) {
    return {{FlatDisc(body), {}, 1.0f},
            {FlatDisc(White), {0.0f, -0.1f}, 0.62f},
            {FlatDisc(Gold), {0.0f, 0.15f}, 0.18f}};
}

KindArt ChestArt() {
    return {{Box(Brown, 1.0f, 0.8f, 0.12f, Shade(Brown, -0.4f))},
            {Box(Gold, 1.0f, 0.16f, 0.04f)},
            {Icon(engine::IconShape::Lock, Gold), {0.0f, -0.12f}, 0.35f}};
}

KindArt BoosterArt(std::string_view name) {
    const int size = StateOf(name);
    // A name without a number gives 0.95, and each further state adds 0.1, so state 3 gives 1.15.
    // The shade amount goes from 0 to -0.15 to -0.3 over the same states.
    const float scale = 0.85f + 0.1f * static_cast<float>(size);
    const Color base = Shade(Teal, -0.15f * static_cast<float>(size - 1));
    if (StartsWith(name, "BoosterRow")) {
        // A part's scale does not affect its offset, so the arrows' offsets are multiplied by the
        // scale here. At state 3 they sit 0.23 from the centre instead of 0.2.
        return {{Box(base, 1.0f, 1.0f, 0.3f, White), {}, scale},
                {Icon(engine::IconShape::ArrowLeft, White), {-0.2f * scale, 0.0f}, 0.45f * scale},
                {Icon(engine::IconShape::ArrowRight, White), {0.2f * scale, 0.0f}, 0.45f * scale}};
    }
    if (StartsWith(name, "BoosterCross"))
        return {{Box(base, 1.0f, 1.0f, 0.3f, White), {}, scale},
                {Icon(engine::IconShape::Plus, White), {}, 0.7f * scale}};
    // Any other booster name ends up here, so a new booster family gets this picture until it has
    // its own branch.
    return {{Ball(Navy), {}, scale}, {Star(Gold, 8, 0.5f), {}, 0.55f * scale}};
}

// Matches names by family prefix, or by the whole name for kinds without numbered states. The
// result is empty when nothing matches.
KindArt ObstacleArt(std::string_view name) {
    // Counted from zero here, so the first state leaves the formulas below at their base value.
    const float state = static_cast<float>(StateOf(name) - 1);
    if (StartsWith(name, "BallChain")) {
        const Color color = ColorNamed(ColorPart(name, "BallChain"));
        return {{Ball(color)}, {Ring(Grey, 0.1f), {}, 1.02f}, {Box(Grey, 1.0f, 0.16f, 0.06f), {}, 1.0f}};
    }
    if (StartsWith(name, "IceBall")) {
        const Color color = ColorNamed(ColorPart(name, "IceBall"));
        Color ice = Ice;
        // The ice grows more transparent with each state: alpha 0.75, then 0.53, then 0.31.
        ice.a = 0.75f - 0.22f * state;
        return {{Ball(color)}, {Box(ice, 1.0f, 1.0f, 0.3f, White), {}, 1.05f}};
    }
    if (StartsWith(name, "Bottle")) {
        const Color color = ColorNamed(ColorPart(name, "Bottle"));
        return {{Box(color, 0.6f, 0.75f, 0.2f, Shade(color, -0.3f)), {0.0f, -0.1f}},
                {Box(Shade(color, 0.3f), 0.25f, 0.3f, 0.06f), {0.0f, 0.38f}, 0.9f}};
    }
    if (StartsWith(name, "Barrel")) {
        const Color color = ColorNamed(ColorPart(name, "Barrel"));
        return {{Box(Brown, 0.9f, 1.0f, 0.25f, Shade(Brown, -0.4f))}, {Box(color, 0.95f, 0.22f, 0.05f)}};
    }
    // The ring's second argument shrinks as the state rises: 0.18, 0.13, then 0.08.
    if (StartsWith(name, "Tigress"))
        return {{Ball(Coral)}, {Ring(Shade(Brown, -0.2f), 0.08f + 0.05f * (2.0f - state)), {}, 0.7f}};
    if (name == "Starfish") return {{Star(Coral, 5, 0.42f)}};
    if (StartsWith(name, "PearlShell"))
        return {{FlatDisc(Shade(Coral, 0.45f - 0.15f * state)), {}, 1.0f}, {Ball(White), {}, 0.4f}};
    if (name == "Pearl") return {{Ball(Shade(White, 0.0f)), {}, 0.7f}};
    if (name == "SnailShell") return {{Ball(Shade(Brown, 0.35f))}, {Ring(Brown, 0.1f), {}, 0.6f}};
    if (StartsWith(name, "Stone"))
        return {{Box(Shade(Grey, -0.15f * state), 1.0f, 0.9f, 0.3f, Shade(Grey, -0.5f))}};
    if (StartsWith(name, "Wood"))
        return {{Box(Shade(Brown, 0.1f * state), 1.0f, 1.0f, 0.08f, Shade(Brown, -0.45f))},
                {Box(Shade(Brown, -0.2f), 0.8f, 0.08f, 0.02f)}};
    if (name == "Chest") return ChestArt();
    if (StartsWith(name, "Treasure") || name == "Comb" || name == "Crown" || name == "Goblet") {
        // Each layer looks different, so opening a chest shows progress: locked chest, open chest with the
        // piece inside, the piece alone.
        KindArt piece;
        // The end of the name picks the piece. Both "Goble" and "Goblet" are tested because the
        // kind names use both spellings, as in Treasure2Goble and Treasure3Goblet.
        if (name.ends_with("Comb")) {
            piece = {{Box(Gold, 0.9f, 0.35f, 0.08f, Shade(Gold, -0.3f))}};
        } else if (name.ends_with("Crown")) {
            piece = {{Star(Gold, 5, 0.6f)}};
        } else if (name.ends_with("Goble") || name.ends_with("Goblet")) {
            piece = {{Ball(Gold), {0.0f, 0.15f}, 0.6f}, {Box(Gold, 0.15f, 0.5f, 0.05f), {0.0f, -0.25f}}};
        }
        // Plain "Treasure" names no piece and leaves the list empty, so it shows the same locked
        // chest as the Treasure3 kinds.
        if (piece.empty() || StartsWith(name, "Treasure3")) return ChestArt();
        if (!StartsWith(name, "Treasure2")) return piece;
        KindArt open{{Box(Shade(Brown, -0.3f), 1.0f, 0.3f, 0.08f), {0.0f, 0.42f}}};
        // The piece is shrunk to 0.6 and raised by 0.12, offsets included, so its parts keep their
        // arrangement. The goblet's stem goes from y = -0.25 to -0.15 + 0.12 = -0.03.
        for (SpritePart part : piece) {
            part.offset = part.offset * 0.6f + engine::Vector2{0.0f, 0.12f};
            part.scale *= 0.6f;
            open.push_back(part);
        }
        // The chest's front is added after the piece so that it covers the piece's lower part. It
        // reaches from y = -0.47 up to 0.03.
        open.push_back({Box(Brown, 1.0f, 0.5f, 0.1f, Shade(Brown, -0.4f)), {0.0f, -0.22f}});
        open.push_back({Box(Gold, 1.0f, 0.12f, 0.04f), {0.0f, -0.05f}});
        return open;
    }
    if (StartsWith(name, "Flower"))
        return {{Star(Shade(Coral, 0.3f - 0.1f * state), 6, 0.6f)}, {Ball(Gold), {}, 0.35f}};
    // Both states get the same parts. The second looks larger because ObstacleTemplates scales its
    // sprite parent.
    if (StartsWith(name, "Fugu")) {
        const Color color = ColorNamed(ColorPart(name, "Fugu"));
        return {{Star(Shade(color, -0.2f), 12, 0.78f)}, {Ball(Shade(color, 0.2f)), {}, 0.78f}};
    }
    return {};
}

KindArt DecorationArt(std::string_view name) {
    // Relies on ArtOf having checked the "Decorative" prefix. The branches below compare only what
    // follows it.
    const std::string_view rest = name.substr(std::string_view("Decorative").size());
    if (StartsWith(rest, "Ball")) {
        // Everything after "Ball" is taken as the colour name; unlike ColorPart, this does not
        // strip digits.
        Color color = ColorNamed(rest.substr(4));
        color.a = 0.85f;
        return {{Ball(color)}};
    }
    if (rest == "Buoy") return {{Ring(Coral, 0.2f)}, {Ring(White, 0.06f), {}, 0.85f}};
    if (rest == "Coin") return {{Ball(Gold), {}, 0.7f}, {Ring(Shade(Gold, -0.3f), 0.08f), {}, 0.55f}};
    if (rest == "Donuts") return {{Ring(Shade(Coral, 0.35f), 0.3f)}};
    if (rest == "GasWinner") return {{Box(Shade(Teal, -0.3f), 0.6f, 1.0f, 0.25f, Navy)}};
    if (StartsWith(rest, "Grass")) {
        const Color green{0.2f, 0.65f, 0.35f, 1.0f};
        return {{Box(green, 0.14f, 1.0f, 0.07f), {-0.22f, 0.0f}, 0.8f},
                {Box(Shade(green, 0.15f), 0.14f, 1.0f, 0.07f), {0.0f, 0.1f}},
                {Box(Shade(green, -0.15f), 0.14f, 1.0f, 0.07f), {0.22f, -0.05f}, 0.85f}};
    }
    if (rest == "Hat")
        return {{Box(Navy, 1.0f, 0.18f, 0.08f), {0.0f, -0.3f}},
                {Box(Navy, 0.6f, 0.55f, 0.1f), {0.0f, 0.05f}}};
    // The number sets the size: 0.85 without one, 1.0 for 2 and 1.15 for 3.
    if (StartsWith(rest, "Hole")) {
        const Color hole{0.04f, 0.08f, 0.14f, 0.8f};
        return {{FlatDisc(hole), {}, 0.7f + 0.15f * static_cast<float>(StateOf(rest))}};
    }
    if (rest == "PenguinStatue") return Penguin(Grey);
    if (StartsWith(rest, "Stone")) {
        // The number makes the stone both taller and larger overall: 1 gives height 0.6 at scale
        // 1.12, 2 gives 0.65 at 1.24.
        const float n = static_cast<float>(StateOf(rest));
        return {{Box(Shade(Grey, -0.05f * n), 1.0f, 0.55f + 0.05f * n, 0.25f, Shade(Grey, -0.45f)),
                 {},
                 1.0f + 0.12f * n}};
    }
    if (rest == "Winder") return {{Ring(Brown, 0.15f)}, {FlatDisc(Shade(Brown, 0.2f)), {}, 0.4f}};
    // Without "Big" the sizes equal those of the DropDownChecker kind in ArtOf.
    if (StartsWith(rest, "DropDownChecker"))
        return {{Ball(Coral), {}, rest.ends_with("Big") ? 1.2f : 0.8f},
                {Ring(White, 0.1f), {}, rest.ends_with("Big") ? 1.0f : 0.65f}};
    return {};
}

}  // namespace

KindArt KindArtTable::ArtOf(PrefabName kind) {
    // The views passed to the helpers point into this string, so it has to stay alive until the
    // art is built.
    const std::string text = PrefabNameToString(kind);
    const std::string_view name = text;
    // This depends on the enum order: a kind inserted between BallBlue and BallRed would be drawn
    // as a ball coloured by its name from the fifth character on.
    if (kind >= PrefabName::BallBlue && kind <= PrefabName::BallRed)
        return {{Ball(ColorNamed(name.substr(4)))}};
    if (StartsWith(name, "Booster")) return BoosterArt(name);
    if (StartsWith(name, "Decorative")) return DecorationArt(name);
    switch (kind) {
        case PrefabName::PetPenguin:
            return Penguin(Navy);
        case PrefabName::PetBuoy:
            return {{Ring(Coral, 0.22f)}, {Ring(White, 0.08f), {}, 0.8f}};
        case PrefabName::OctopusSpinner:
            return {{Star(Shade(ColorNamed("Purple"), 0.2f), 8, 0.55f)},
                    {Ball(ColorNamed("Purple")), {}, 0.7f}};
        case PrefabName::DropDownChecker:
            return {{Ball(Coral), {}, 0.8f}, {Ring(White, 0.1f), {}, 0.65f}};
        case PrefabName::AnchorHawser:
            return {{Glyph("\u2693", Navy)}};
        case PrefabName::GoalIcon:
            return {{Star(Gold)}};
        case PrefabName::GoalIconChest:
            return ChestArt();
        case PrefabName::GoalIconPenguin:
            return Penguin(Navy);
        case PrefabName::Bullet:
            return {{Ball(Navy), {}, 0.3f}};
        case PrefabName::RocketFirst:
        case PrefabName::RocketSecond:
        case PrefabName::RocketThird:
            return {{Box(Coral, 0.3f, 0.8f, 0.12f, White)}, {Star(Gold, 6, 0.5f), {0.0f, -0.45f}, 0.35f}};
        case PrefabName::RocketExplosion:
            return {{Star(Gold, 10, 0.55f), {}, 1.5f}};
        // Chained and iced balls, chests, stones and the other obstacles are told apart by name,
        // so a kind unknown there gets no parts.
        default:
            return ObstacleArt(name);
    }
}

void KindArtTable::AddImages(engine::GameObject& holder, PrefabName kind, float unit) {
    for (const SpritePart& part : ArtOf(kind)) {
        engine::GameObject& picture = holder.GetScene()->CreateGameObject("Sprite", &holder.GetTransform());
        picture.SetLayer(holder.Layer());
        engine::RectTransform& rect = engine::RectTransform::Of(picture);
        // A part without a sprite still gets a 1 x 1 unit area.
        const engine::Vector2 size =
            part.sprite != nullptr ? part.sprite->Size() : engine::Vector2{1.0f, 1.0f};
        // A 1 x 0.8 sprite at scale 0.5 and unit 100 becomes 50 x 40 pixels. The offset is
        // multiplied by the unit alone, not by the part's scale.
        rect.SetSizeDelta(size * (part.scale * unit));
        rect.SetAnchoredPosition(part.offset * unit);
        auto& image = picture.AddComponent<engine::Image>();
        image.SetSprite(part.sprite);
        image.SetColor(part.color);
        // The pictures take no pointer hits, so they do not block controls beneath them.
        image.SetRaycastTarget(false);
    }
}

}  // namespace content
