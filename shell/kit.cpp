// The drawing kit: every primitive takes 240-based logical positions and
// doubles them in the large modes; bitmap sizes are device pixels.  Each call
// creates and frees its own brushes, pens, bitmaps and memory contexts.
#include <vector>

#include "shell_internal.h"

// Wraps GDI for the page painters, so that one set of logical coordinates serves both screen
// sizes. Text takes two steps: CreatePageFont replaces PageFont, then the caller selects it into
// its context before DrawWrappedText. The replaced font may still be selected there, so it waits
// in RetiredFonts until Dispatch ends the outermost paint. StretchBitmap and TileColumn differ
// from the other drawing calls in taking their positions in device pixels.
HFONT PageFont = nullptr;
// Holds a context only while TileColumn runs; it is null again afterwards.
HDC TileDC = nullptr;

namespace {

// Fonts that CreatePageFont replaced while a painter may still have them
// selected; they are freed when the paint ends.
std::vector<HFONT> RetiredFonts;

int Doubled(int value) { return IsLargeMode() ? 2 * value : value; }

// Keeps the low byte of each part, so 256 becomes 0 and -1 becomes 255.
COLORREF Colour(int red, int green, int blue) { return RGB(red & 0xFF, green & 0xFF, blue & 0xFF); }

// Loads a bitmap into a fresh memory context compatible with dc and hands
// the context to `blit`; everything is freed afterwards.  A bitmap that the
// resources lack draws nothing.
template <class Blit>
void WithBitmap(HDC dc, int bitmapId, Blit blit) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    blit(memory, bitmap);
    // A bitmap still selected into a context cannot be deleted, so the earlier one goes back
    // first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

}  // namespace

void CreatePageFont(LPCWSTR face, int height, int weight) {
    if (PageFont) RetiredFonts.push_back(PageFont);
    LOGFONTW font{};
    // Stops one short of LF_FACESIZE; as the structure starts zeroed, a long name keeps its
    // terminator.
    for (int i = 0; face && face[i] && i < LF_FACESIZE - 1; ++i) font.lfFaceName[i] = face[i];
    // Height 15 becomes 29 in the large modes, not 30.
    font.lfHeight = IsLargeMode() ? 2 * height - 1 : height;
    font.lfWeight = weight;
    PageFont = CreateFontIndirectW(&font);
    // Outside a paint no Dispatch is there to empty the list, so it is emptied here once it passes
    // 64. During a paint that has to wait, as the painter may have one of these fonts selected.
    if (PaintDepth == 0 && RetiredFonts.size() > 64) ReleaseRetiredFonts();
}

void ReleaseRetiredFonts() {
    for (HFONT font : RetiredFonts) DeleteObject(font);
    RetiredFonts.clear();
}

// Forgets the handles without deleting the fonts, unlike ReleaseRetiredFonts.
void ClearRetiredFonts() { RetiredFonts.clear(); }

void DrawFilledRect(HDC dc, int red, int green, int blue, int left, int top, int right, int bottom) {
    COLORREF colour = Colour(red, green, blue);
    HBRUSH brush = CreateSolidBrush(colour);
    // The null pen keeps Rectangle from outlining the fill with whatever pen the context had.
    LOGPEN nullPen{PS_NULL, {1, 0}, colour};
    HPEN pen = CreatePenIndirect(&nullPen);
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    HGDIOBJ previousPen = SelectObject(dc, pen);
    Rectangle(dc, Doubled(left), Doubled(top), Doubled(right), Doubled(bottom));
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void DrawBitmap(HDC dc, int bitmapId, int width, int height, int x, int y) {
    WithBitmap(dc, bitmapId, [&](HDC memory, HBITMAP) {
        BitBlt(dc, Doubled(x), Doubled(y), width, height, memory, 0, 0, SRCCOPY);
    });
}

void StretchBitmapPart(HDC dc, int bitmapId, int sourceWidth, int sourceHeight, int sourceX,
                       int sourceY, int x, int y, int width, int height) {
    WithBitmap(dc, bitmapId, [&](HDC memory, HBITMAP) {
        StretchBlt(dc, Doubled(x), Doubled(y), width, height, memory, sourceX, sourceY, sourceWidth,
                   sourceHeight, SRCCOPY);
    });
}

void StretchBitmap(HDC dc, int bitmapId, int sourceWidth, int sourceHeight, int x, int y,
                   int width, int height) {
    // x and y are not doubled: in a large mode the caller passes 480 for logical 240.
    WithBitmap(dc, bitmapId, [&](HDC memory, HBITMAP) {
        StretchBlt(dc, x, y, width, height, memory, 0, 0, sourceWidth, sourceHeight, SRCCOPY);
    });
}

void TileColumn(HDC dc, int bitmapId, int width, int height, int x, int y, int count) {
    HBITMAP tile = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    TileDC = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(TileDC, tile);
    // Position and size are both device pixels, so tile k starts at y + height * k. A count of 0
    // draws nothing.
    for (int k = 0; k < count; ++k) BitBlt(dc, x, y + height * k, width, height, TileDC, 0, 0, SRCCOPY);
    SelectObject(TileDC, previous);
    DeleteObject(tile);
    DeleteDC(TileDC);
    TileDC = nullptr;
}

void DrawTransparentBitmap(HDC dc, int bitmapId, int width, int height, int x, int y,
                           int keyRed, int keyGreen, int keyBlue) {
    WithBitmap(dc, bitmapId, [&](HDC memory, HBITMAP) {
        TransparentImage(dc, Doubled(x), Doubled(y), width, height, memory, 0, 0, width, height,
                         Colour(keyRed, keyGreen, keyBlue));
    });
}

void DrawKeyed(HDC dc, int bitmapId, int width, int height, int x, int y) {
    DrawTransparentBitmap(dc, bitmapId, width, height, x, y, TransparentRed, TransparentGreen,
                          TransparentBlue);
}

// width and height are those of the small bitmap, and the large one is taken to measure exactly
// twice that. x and y are logical for both.
void DrawKeyedPair(HDC dc, int small, int large, int width, int height, int x, int y, int r, int g,
                   int b) {
    if (IsLargeMode())
        DrawTransparentBitmap(dc, large, 2 * width, 2 * height, x, y, r, g, b);
    else
        DrawTransparentBitmap(dc, small, width, height, x, y, r, g, b);
}

// Uses the font the caller has selected, and leaves the colours and background mode set in the
// context. With transparent nonzero the back colour has no effect.
void DrawWrappedText(HDC dc, LPCWSTR text, int red, int green, int blue, int backRed,
                     int backGreen, int backBlue, int left, int top, int right, int bottom,
                     BYTE transparent, UINT format) {
    SetTextColor(dc, Colour(red, green, blue));
    SetBkMode(dc, transparent ? TRANSPARENT : OPAQUE);
    SetBkColor(dc, Colour(backRed, backGreen, backBlue));
    RECT rect{Doubled(left), Doubled(top), Doubled(right), Doubled(bottom)};
    // Texts are shown as written: an ampersand is no mnemonic prefix.
    DrawTextW(dc, text, -1, &rect, (format & 0xFFFF) | DT_WORDBREAK | DT_NOPREFIX);
}

void DrawWrappedNumber(HDC dc, int value, int red, int green, int blue, int backRed,
                       int backGreen, int backBlue, int left, int top, int right, int bottom,
                       BYTE transparent, UINT format) {
    // The longest value, -2147483648, takes 11 characters and a terminator.
    WCHAR text[16];
    wsprintfW(text, u"%d", value);
    DrawWrappedText(dc, text, red, green, blue, backRed, backGreen, backBlue, left, top, right,
                    bottom, transparent, format);
}

void DrawLine(HDC dc, int red, int green, int blue, int x1, int y1, int x2, int y2) {
    HPEN pen = CreatePen(PS_SOLID, IsLargeMode() ? 2 : 1, Colour(red, green, blue));
    HGDIOBJ previous = SelectObject(dc, pen);
    POINT points[2] = {{Doubled(x1), Doubled(y1)}, {Doubled(x2), Doubled(y2)}};
    Polyline(dc, points, 2);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

bool Inside(int x, int y, int left, int top, int right, int bottom) {
    // Both edges count, so 0 to 10 covers 11 positions.
    return x >= left && x <= right && y >= top && y <= bottom;
}

// For a child window, the menu argument of CreateWindowExW carries the control id.
HMENU ControlId(int id) { return reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)); }
