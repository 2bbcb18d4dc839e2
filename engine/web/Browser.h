#pragma once
// The browser's side of the art and text seams, written in JavaScript (browser.js) and
// linked into the WebAssembly build. Strings are UTF-8; pixels come back premultiplied
// ARGB32 (as the native rasteriser makes them) into `out`, which holds width x height.

extern "C" {
// Parses an SVG file's text; `key` is its name below the assets ("art/pippa.svg"). The
// same key again returns the same document. 0 when the text is not SVG.
int limelight_svg_parse(const char* key, const char* text, int length);
// The document of that key if the page has parsed it already (it prepares the game's art
// before the game starts), else 0.
int limelight_svg_known(const char* key);
int limelight_svg_has(int document, const char* id);
// The document's size in its own units: out[0] width, out[1] height.
void limelight_svg_size(int document, double* out);
// The element's ink extent (x, y, width, height): as the art manifest records it, else
// as the browser measures it. False when the element is unknown.
int limelight_svg_ink(int document, const char* id, double* out);
// Draws the element with the document scaled by (sx, sy) into the raster box: 1 when
// drawn, 2 when its picture is not ready yet (being prepared, or its file still on its
// way), 0 when it cannot be drawn.
int limelight_svg_draw(int document, const char* id, double sx, double sy, int left, int top, int width,
                       int height, unsigned* out);

// Whether the file at `path` is one the page is still fetching (web/files.js).
int limelight_file_to_come(const char* path);

// Text in a face at a size (bold or not): the advance of a string, and its ink from the
// origin on its baseline (out: x, y, width, height).
double limelight_text_advance(const char* family, int bold, double size, const char* text);
void limelight_text_ink(const char* family, int bold, double size, const char* text, double* out);
// The face's extents per unit of size (out: ascent, descent, height from one baseline to
// the next), as the art manifest records them; false when it has none for the face.
int limelight_font_extents(const char* family, int bold, double* out);
// Draws `count` lines (their texts joined by '\n', their origins as x, baseline pairs)
// scaled by (sx, sy) into the raster box, in colour 0xRRGGBB.
void limelight_text_draw(const char* family, int bold, double size, unsigned color, double sx, double sy, int left,
                         int top, int width, int height, int count, const char* lines, const double* origins,
                         unsigned* out);
}
