// The first call fits 902; the second is one row too tall.
void PaintPage(HDC dc) {
    DrawTransparentBitmap(dc, 902, 40, 24, 0, 0, 255, 204, 255);
    DrawTransparentBitmap(dc, 902, 40, 25, 0, 0, 255, 204, 255);
}
