/*
 * Measures text and draws it into a picture. MakeLayout gets the coloured runs, has BreakLines
 * split them into lines and works out the size, which both Measure and Render use, so the two
 * agree. Render makes a white piece of each run with SDL_ttf, records the pieces tinted into a
 * draw list and plays that list onto the texture at the end.
 */
#include "engine/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RichText.h"
#include "engine/render/SurfaceRenderer.h"

namespace engine {

namespace {

// The width is the sum of the runs' widths without any outline, renewed whenever the runs change.
struct Line {
    std::vector<TextRun> runs;
    int width = 0;
    bool wrapped = false;  // began where a long line was broken
};

// Width and height include the outline on both sides. There are no lines only when the text is
// empty.
struct Layout {
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
    int lineSkip = 0;
    int outline = 0;
};

// Text that cannot be measured counts as having no width.
int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Measures whole runs instead of adding up token widths, because kerning can make joined text
// differ from the sum of its parts.
void Remeasure(Line& line, TTF_Font* font) {
    line.width = 0;
    for (const TextRun& run : line.runs) line.width += TextWidth(font, run.text);
}

void Append(Line& line, const std::string& text, Color color, TTF_Font* font) {
    if (!line.runs.empty() && line.runs.back().color == color)
        line.runs.back().text += text;
    else
        line.runs.push_back({text, color});
    Remeasure(line, font);
}

// Goes back through several runs, since trailing spaces may be spread over different colours. A
// line of nothing but spaces ends up with no runs.
void TrimTrailingSpaces(Line& line, TTF_Font* font) {
    while (!line.runs.empty()) {
        std::string& text = line.runs.back().text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (!text.empty()) break;
        line.runs.pop_back();
    }
    Remeasure(line, font);
}

// Breaks runs into lines at '\n' and, with a wrap width, before a word that would overflow the line.
// A word wider than the wrap width keeps a line of its own.
std::vector<Line> BreakLines(const std::vector<TextRun>& runs, TTF_Font* font, float wrapWidth) {
    // Starting with one line keeps back() valid and gives "a\n" two lines, the second empty.
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        const std::string& s = run.text;
        for (size_t i = 0; i < s.size();) {
            if (s[i] == '\n') {
                lines.emplace_back();
                ++i;
                continue;
            }
            // A token is a stretch of spaces or a stretch of anything else.
            bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            std::string token = s.substr(i, j - i);
            i = j;
            // With a wrap width of 100, a line of 70 and a word of 40 make 110, so the word starts
            // a new line. Spaces never cause a break themselves, and a line without runs takes any
            // word, however wide.
            if (wrapWidth > 0.0f && !space && !lines.back().runs.empty() &&
                static_cast<float>(lines.back().width + TextWidth(font, token)) > wrapWidth) {
                // Dropped so that the spaces before the break do not count in the line's width
                // when it is aligned.
                TrimTrailingSpaces(lines.back(), font);
                lines.push_back(Line{{}, 0, true});
            }
            if (space && lines.back().wrapped && lines.back().runs.empty()) continue;
            Append(lines.back(), token, run.color, font);
        }
    }
    return lines;
}

Layout MakeLayout(std::string_view text, const TextStyle& style) {
    Layout layout;
    if (text.empty()) return layout;
    int size = static_cast<int>(std::lround(style.fontSize));
    TTF_Font* font = FontLibrary::Shared().Get(size, style.bold);
    std::vector<TextRun> runs = style.richText ? RichText::Parse(text, style.color)
                                               : std::vector<TextRun>{{std::string(text), style.color}};
    layout.lines = BreakLines(runs, font, style.wrapWidth);
    layout.outline = static_cast<int>(std::lround(std::max(0.0f, style.outlineWidth)));
    // At least one pixel, even for a spacing of zero. A line skip of 30 with spacing 1.5 gives 45.
    layout.lineSkip = std::max(1, static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) *
                                                               std::max(0.0f, style.lineSpacing))));
    for (const Line& line : layout.lines) layout.width = std::max(layout.width, line.width);
    layout.width += 2 * layout.outline;
    // The last line counts with the font's height, not a skip: three lines with skip 40, height 38
    // and outline 2 need 2 * 40 + 38 + 4 = 122.
    layout.height = static_cast<int>(layout.lines.size() - 1) * layout.lineSkip + TTF_FontHeight(font) +
                    2 * layout.outline;
    return layout;
}

// Drawn in white so that the colour given to DrawImage decides the result. Gives null when SDL_ttf
// cannot draw the text.
std::shared_ptr<Texture> RenderPiece(TTF_Font* font, const std::string& text) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return nullptr;
    auto texture = Texture::FromSurface(*surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace

Vector2 TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    Layout layout = MakeLayout(text, style);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

std::shared_ptr<Texture> TextRenderer::Render(std::string_view text, const TextStyle& style) {
    Layout layout = MakeLayout(text, style);
    if (layout.lines.empty()) return nullptr;
    int size = static_cast<int>(std::lround(style.fontSize));
    TTF_Font* font = FontLibrary::Shared().Get(size, style.bold);
    TTF_Font* outlineFont =
        layout.outline > 0 ? FontLibrary::Shared().Get(size, style.bold, layout.outline) : nullptr;
    auto texture = std::make_shared<Texture>(layout.width, layout.height);
    RenderTarget target(layout.width, layout.height);
    std::vector<std::shared_ptr<Texture>> pieces;  // alive until the list is drawn
    // Lines are aligned within the width that excludes the outline, as their own widths do.
    int inner = layout.width - 2 * layout.outline;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        int x = 0;
        // With an inner width of 100 and a line of 60, centring starts at 20 and right alignment
        // at 40.
        if (style.alignment == TextAlignment::Center)
            x = (inner - line.width) / 2;
        else if (style.alignment == TextAlignment::Right)
            x = inner - line.width;
        int y = static_cast<int>(i) * layout.lineSkip;
        for (const TextRun& run : line.runs) {
            if (outlineFont != nullptr) {
                // The outline's alpha is multiplied by the run's, so a faded run fades its outline
                // too.
                if (auto outline = pieces.emplace_back(RenderPiece(outlineFont, run.text)))
                    target.DrawImage(*outline, x, y,
                                     style.outlineColor.WithAlpha(style.outlineColor.a * run.color.a));
            }
            // Shifted in by the outline's width, leaving the outline piece visible on the left and
            // top as well.
            if (auto fill = pieces.emplace_back(RenderPiece(font, run.text)))
                target.DrawImage(*fill, x + layout.outline, y + layout.outline, run.color);
            // Advances by the same measure that made up the line's width, even when a piece could
            // not be drawn.
            x += TextWidth(font, run.text);
        }
    }
    SurfaceRenderer::DrawOnto(*texture, target.List());
    return texture;
}

}  // namespace engine
