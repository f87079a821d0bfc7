// Splits the call over two lines; the missing 906 is still found.
void PaintPage(HDC dc) {
    HBITMAP b = LoadBitmapW(AppInstance,
                            MAKEINTRESOURCEW(906));
}
