// Both calls are reported unless an absent list excuses them.
void PaintPage(HDC dc) {
    DrawBitmap(dc, 905, 10, 10, 0, 0);
    DrawBitmap(dc, 901, 40, 10, 0, 0);
}
