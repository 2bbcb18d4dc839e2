/*
 * Works out where shapes and text land before anything is drawn, and tidies the input for it.
 * Scaled bounds become whole-pixel boxes, with sizes and scales that cannot be used refused. Text
 * is split at newlines, wrapped by measured width, then placed as baselines whose united ink
 * bounds go back to the caller. Malformed UTF-8 is replaced in a separate pass that the layout
 * does not run itself.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Raster::opaque() const {
    // Without this an empty raster would pass the loop and count as opaque.
    if (empty()) return false;
    for (std::uint32_t p : pixels)
        if ((p >> 24) != 0xFF) return false;
    return true;
}

bool pixelBox(const Rect& r, double sx, double sy, int margin, PixelBox& out) {
    double x0 = r.x * sx, x1 = r.right() * sx, y0 = r.y * sy, y1 = r.bottom() * sy;
    // A negative scale mirrors the box, so its edges arrive in reverse order.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return false;
    // With x from 10.2 to 15.2, scale 2 and margin 1, the edges 20.4 and 30.4 give l = 19 and w =
    // 31 + 1 - 19 = 13.
    double l = std::floor(x0) - margin, t = std::floor(y0) - margin;
    double w = std::ceil(x1) + margin - l, h = std::ceil(y1) + margin - t;
    if (w <= 0 || h <= 0 || w > Rasterizer::maxSide || h > Rasterizer::maxSide) return false;
    // Keeps the conversion to int below in range; `out` is written only on success.
    if (std::fabs(l) > 1e8 || std::fabs(t) > 1e8) return false;
    out = {int(l), int(t), int(w), int(h)};
    return true;
}

bool usableScale(double sx, double sy) {
    return std::isfinite(sx) && std::isfinite(sy) && std::fabs(sx) > 1e-6 && std::fabs(sy) > 1e-6;
}

namespace {

// A paragraph broken at spaces into rows no wider than `width` (a word wider than that
// keeps a row of its own).
void wrapParagraph(TextMeasure& measure, const std::string& para, double width, std::vector<std::string>& rows) {
    std::string cur;
    size_t p = 0;
    // `<=` lets an empty paragraph still yield one empty row, so blank lines keep their height.
    while (p <= para.size()) {
        size_t sp = para.find(' ', p);
        std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
        std::string candidate = cur.empty() ? word : cur + " " + word;
        if (!cur.empty() && measure.advance(candidate) > width) {
            rows.push_back(cur);
            cur = word;
        } else {
            cur = candidate;
        }
        if (sp == std::string::npos) break;
        p = sp + 1;
    }
    rows.push_back(cur);
}

// The length of the UTF-8 sequence at p[i] (of n bytes) when it is a whole, shortest
// one of a character other than NUL (which would end the C string), else 0.
int utf8Sequence(const unsigned char* p, size_t i, size_t n) {
    unsigned char c = p[i];
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > n) return 0;
    // The lead byte's payload bits come first, then six from each following byte: E2 82 AC gives
    // 2, 0x82, 0x20AC.
    std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        if ((p[i + k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Overlong forms, surrogates, out of range, and NUL.
    const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || cp == 0) return 0;
    return len;
}

}  // namespace

// Appends to `lines` without clearing it. A box with no width turns wrapping off, and centred rows
// then straddle box.x.
Rect layoutText(TextMeasure& measure, const std::string& text, const TextStyle& style, const Rect& box,
                std::vector<TextLine>& lines) {
    std::vector<std::string> rows;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (box.width > 0) wrapParagraph(measure, para, box.width, rows);
        else rows.push_back(para);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }

    const FontExtents fe = measure.font();
    double lineHeight = fe.height > 0 ? fe.height : style.size * 1.2;
    // `rows` holds at least one entry here, so the unsigned subtraction cannot wrap. Three rows of
    // height 20, ascent 15 and descent 5 make 60; in a box 100 high at y = 0 the baselines are 35,
    // 55 and 75.
    double blockHeight = (rows.size() - 1) * lineHeight + fe.ascent + fe.descent;
    double top = box.y + (box.height - blockHeight) / 2;
    Rect ink;
    for (size_t i = 0; i < rows.size(); ++i) {
        TextLine line{rows[i], box.x, top + fe.ascent + i * lineHeight};
        double w = measure.advance(rows[i]);
        if (style.align == TextAlign::Center) line.x = box.x + (box.width - w) / 2;
        if (style.align == TextAlign::Right) line.x = box.x + box.width - w;
        const Rect e = measure.ink(rows[i]);
        if (e.width > 0 && e.height > 0) ink = ink.united({line.x + e.x, line.baseline + e.y, e.width, e.height});
        lines.push_back(std::move(line));
    }
    return ink;
}

std::string validUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    size_t n = s.size(), i = 0;
    while (i < n) {
        if (const int len = utf8Sequence(p, i, n)) {
            out.append(s, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Stepping a single byte keeps valid text after a broken sequence: E2 82 41 becomes
            // two replacement characters and "A".
            i += 1;
        }
    }
    return out;
}

}  // namespace engine
