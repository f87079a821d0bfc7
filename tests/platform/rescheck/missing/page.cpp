// Bitmap 901 fits its size; only 905 must be reported.
void PaintPage(HDC dc) {
    DrawBitmap(dc, 901, 20, 10, 0, 0);
    DrawBitmap(dc, 905, 10, 10, 0, 0);
}
