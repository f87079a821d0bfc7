// Columns 10 to 21 are read from a 20-wide bitmap.
void PaintPage(HDC dc) {
    StretchBitmapPart(dc, 901, 12, 10, 10, 0, 0, 0, 24, 20);
}
