#pragma once

#include "platform/base/Geometry.h"
#include "platform/text/TextFormat.h"

#include <span>
#include <vector>

struct _PangoLayout;

namespace platform {

class Canvas;

/// A format that lasts from a byte of the text until the next run begins.
struct TextRun {
    std::size_t begin = 0;
    TextFormat format;

    bool operator==(const TextRun&) const = default;
};

enum class FontSource { Embedded, Device };

/// A text, shaped and broken into lines, with its corner at the origin.
class TextLayout {
public:
    struct Options {
        FontSource source = FontSource::Embedded;
        /// Without one, lines end only where the text says so.
        std::optional<double> wrapWidth;
        /// Otherwise a word that is too long overhangs, and the text measures that much wider.
        bool breaksWords = false;
    };

    /// `runs` must not be empty; the first gives the alignment and the leading.
    TextLayout(const std::string& text, std::span<const TextRun> runs, const Options& options);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// Even the empty text has the height of one line.
    Size size() const { return extent; }
    /// From the top to the first line's baseline.
    double baseline() const;
    int lineCount() const;

    /// The place between two characters that is nearest to `point`.
    std::size_t indexAt(Point point) const;
    /// Without width.
    Rect caretAt(std::size_t index) const;
    /// One rectangle for each line that the range touches.
    std::vector<Rect> areasOf(std::size_t begin, std::size_t end) const;

    void draw(Canvas& canvas, const Matrix& matrix) const;

private:
    _PangoLayout* layout;
    Size extent;
};

} // namespace platform
