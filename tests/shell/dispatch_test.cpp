// Page and pop-up dispatch, the information pop-up, the text view keys, and
// the main window's shared rules (activation, focus, settings, close).
#include "internal.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using DispatchTest = ShellTest;

// The colour laid over the whole screen before the paint under test; a pixel that still has it
// afterwards was not drawn on.
constexpr uint32_t kGround = 0x102030;

// The comparison adds 0 or 1 for each window of the snapshot. Child windows are in it too, so the
// class EDIT counts the views inside a pop-up or page.
int CountWindows(const std::u16string& className) {
    int n = 0;
    for (const lf::WindowSnapshot& w : hl::Windows()) n += w.className == className;
    return n;
}

// Takes a width and a height where RECT holds the right and bottom edges, which lie just outside
// the box: Rect(80, 286, 80, 22) is {80, 286, 160, 308}.
RECT Rect(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }

TEST_F(DispatchTest, APageWithoutAPainterLeavesTheScreenAsItWas) {
    LaunchOn(creaseway::Parameters, kMenuPage);
    Blank(kGround);
    CurrentPage = 42;  // no entry in the table
    InvalidateScreen(Main(), ScreenMode);
    // InvalidateScreen only asks for the paint; it is delivered here, so the pixels mean nothing
    // before this call.
    hl::RunUntilIdle();
    EXPECT_EQ(hl::Pixel(100, 100), kGround);
    EXPECT_EQ(hl::Pixel(239, 319), kGround);
}

TEST_F(DispatchTest, EveryPaintFollowsTheScreenAndKeepsTheModeOnAnUnsupportedSize) {
    // The ScreenMode that each paint found, in order. The painter writes here, so the last entry
    // tells which mode the latest paint used.
    std::vector<int> seen;
    LaunchOn(innerscope::Parameters, kDrawPage);
    TestPainter = [&](HWND, HDC) { seen.push_back(ScreenMode); };
    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 2);
    EXPECT_TRUE(SameRect(ScreenRect(Main()), RECT{0, 0, 320, 240})) << RectText(ScreenRect(Main()));

    // 800x480 is none of the six supported sizes. The paint is then called directly, and
    // ScreenMode has to stay at 2, the landscape mode the rotation had set.
    lf::Screen().Resize(800, 480);
    OnMainWindowPaint(Main());
    EXPECT_EQ(seen.back(), 2);
    EXPECT_EQ(ScreenMode, 2);
}

// ---------------------------------------------------------------------------
// The pop-up
// ---------------------------------------------------------------------------
class PopupTest : public ShellTest {
protected:
    // Fatewick's information pop-up, opened as its main page opens it.
    void OpenInformation() {
        // The page is chosen and the created flag cleared before the window exists, because the
        // pop-up's paint picks its painter by PopupPage and builds the controls while the flag is
        // 0.
        PopupPage = 11;
        PopupControlsCreated = 0;
        // Position and size are in the small screens' pixels. In portrait the pop-up starts at 80
        // and reaches 80 + 240 = 320, the bottom edge; on 480x640 the same call gives a top of 160
        // and a side of 480. In landscape it starts at 0, as 240 is the full height.
        ASSERT_EQ(CreatePopupWindow(AppInstance, 0, IsTallMode() ? 80 : 0, 240, 240), 1);
        hl::RunUntilIdle();
    }
    // Closing has to undo all the shared state and not just remove the window: a page, flag or
    // view handle left behind would be taken for an open pop-up by the next paint or key.
    void ExpectClosed() {
        EXPECT_EQ(PopupPage, 0);
        EXPECT_EQ(PopupControlsCreated, 0);
        EXPECT_EQ(CountWindows(u"PopUp"), 0);
        EXPECT_EQ(TextViewWindow, nullptr);
    }
};

TEST_F(PopupTest, TheInformationPopupShowsItsTextOnceWithAnOkButton) {
    struct Case {
        int width, height;
        RECT popup, ok, view;
        int panel;
    } cases[] = {
        {240, 320, Rect(0, 80, 240, 240), Rect(80, 286, 80, 22), Rect(10, 114, 220, 160), 240},
        {480, 640, Rect(0, 160, 480, 480), Rect(160, 572, 160, 44), Rect(20, 228, 440, 320), 480},
        {320, 240, Rect(0, 0, 240, 240), Rect(80, 206, 80, 22), Rect(10, 34, 220, 160), 240},
    };
    // The expected boxes follow from the pop-up's top edge. OK is 206 below it and the view 34
    // below it: 80 + 206 = 286 and 80 + 34 = 114 in portrait, 206 and 34 in landscape. On the
    // large screen both offsets double: 160 + 412 = 572 and 160 + 68 = 228.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        LaunchOn(fatewick::Parameters, kMenuPage, c.width, c.height);
        OpenInformation();
        auto popup = hl::FindByClass(u"PopUp");
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->hwnd, PopupWindow);
        EXPECT_TRUE(SameRect(popup->screenRect, c.popup)) << RectText(popup->screenRect);
        EXPECT_EQ(PanelHeight, c.panel);
        auto ok = hl::FindById(IdButton2);
        ASSERT_TRUE(ok);
        EXPECT_EQ(ok->parent, PopupWindow);
        EXPECT_EQ(ok->text, u"OK");
        EXPECT_TRUE(SameRect(ok->screenRect, c.ok)) << RectText(ok->screenRect);
        auto view = hl::FindById(IdText1);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->hwnd, TextViewWindow);
        EXPECT_TRUE(SameRect(view->screenRect, c.view)) << RectText(view->screenRect);
        const DWORD styles = WS_BORDER | WS_VSCROLL | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE;
        EXPECT_EQ(view->style & styles, styles);
        EXPECT_NE(view->text.find(u"Celtic Cross"), std::u16string::npos);
        EXPECT_NE(view->text.find(u"78 cards"), std::u16string::npos);
        // TextBuffer is shared by whatever composes a text. The edit control holds its own copy by
        // now, so the buffer has to be empty again while the view still shows the words.
        EXPECT_EQ(TextBuffer[0], 0);
        EXPECT_EQ(PopupControlsCreated, 1);
        EXPECT_EQ(hl::Pixel(c.popup.left + 5, c.popup.top + 2), BitmapColour(c.width == 480 ? 437 : 578));

        // A repaint draws the panel again and creates no second view.
        InvalidateRect(PopupWindow, nullptr, TRUE);
        hl::RunUntilIdle();
        // The count covers the windows of all classes and parents, so a view made again by the
        // repaint would raise it to 2 even if it lay exactly over the first.
        EXPECT_EQ(CountWindows(u"EDIT"), 1);
        EXPECT_EQ(hl::FindById(IdText1)->text, view->text);
    }
}

TEST_F(PopupTest, TheCloseBoxAndTheOkButtonCloseThePopup) {
    // The taps are in screen pixels, and the pop-up's top edge is at 80, or 160 on the large
    // screen. Large taps are halved: (454, 180) becomes (227, 90), the same point as the small
    // close box, and (454, 206) becomes (227, 103), the same miss 23 below the top. The OK taps
    // hit the button's centre: 286 + 11 = 297 and 572 + 22 = 594.
    struct Case {
        const char* what;
        int width, height;
        int x, y;  // a tap on the screen
        bool closes;
    } cases[] = {
        {"close box", 240, 320, 227, 80 + 10, true},
        {"below the close box", 240, 320, 227, 80 + 23, false},
        {"left of the close box", 240, 320, 217, 80 + 10, false},
        {"close box, large", 480, 640, 454, 160 + 20, true},
        {"below the close box, large", 480, 640, 454, 160 + 46, false},
        {"OK", 240, 320, 120, 297, true},
        {"OK, large", 480, 640, 240, 594, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchOn(fatewick::Parameters, kMenuPage, c.width, c.height);
        OpenInformation();
        hl::Tap(c.x, c.y);
        if (c.closes) {
            ExpectClosed();
        } else {
            EXPECT_EQ(PopupPage, 11);
            EXPECT_TRUE(IsWindow(PopupWindow));
        }
    }
}

// The pop-up is the same for the three programs but its OK button's id is not, so the id that
// closes one program's pop-up must do nothing in another's.
TEST_F(PopupTest, OnlyTheProgramsOwnOkIdClosesItsInformationPopup) {
    struct Case {
        ProgramKind kind;
        int okId, otherId;
    } cases[] = {{ProgramInnerscope, IdButton1, IdButton2},
                 {ProgramCreaseway, IdButton1, IdButton2},
                 {ProgramFatewick, IdButton2, IdButton1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ProgramName(c.kind));
        LaunchOn(ProgramByKind(c.kind), kMenuPage);
        TestPainter = [](HWND popup, HDC dc) { PaintInfoPopup(popup, dc, u"Information:", nullptr); };
        // The painter above passes no text function, so the view takes what TextBuffer holds when
        // the pop-up is first painted. The text must therefore be in place before the window is
        // created.
        StringCchCopyW(TextBuffer, TextBufferSize, u"Composed text");
        PopupPage = kDrawPage;
        PopupControlsCreated = 0;
        ASSERT_EQ(CreatePopupWindow(AppInstance, 0, 38, 240, 240), 1);
        hl::RunUntilIdle();
        auto ok = hl::FindByText(u"OK");
        ASSERT_TRUE(ok);
        EXPECT_EQ(GetDlgCtrlID(ok->hwnd), c.okId);
        EXPECT_EQ(hl::FindById(IdText1)->text, u"Composed text");
        // No button of the pop-up has this id, so the command is sent by hand. The high word of
        // wParam is 0, which is BN_CLICKED, as from a real button.
        SendMessageW(PopupWindow, WM_COMMAND, WPARAM(c.otherId), 0);
        hl::RunUntilIdle();
        EXPECT_EQ(PopupPage, kDrawPage);
        EXPECT_TRUE(IsWindow(PopupWindow));
        // The snapshot was taken before the refused command, but its box still holds, since that
        // command must leave the pop-up open and in place.
        RECT r = ok->screenRect;
        hl::Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ExpectClosed();
    }
}

TEST_F(PopupTest, TheKeysScrollTheOpenViewAndNothingOnceItIsGone) {
    LaunchOn(fatewick::Parameters, kMenuPage);
    OpenInformation();
    // A copy of the handle, because closing the pop-up sets TextViewWindow to null.
    HWND view = TextViewWindow;
    hl::Key(VK_DOWN);
    hl::Key(VK_DOWN);
    hl::RunUntilIdle();
    // The message counts lines from 0, so two steps down from the top give 2, and the step up
    // after them gives 1.
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 2);
    hl::Key(VK_UP);
    hl::RunUntilIdle();
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    // The close box: 227 across and 10 below the pop-up's top edge at 80.
    hl::Tap(227, 90);
    ExpectClosed();
    hl::Key(VK_DOWN);  // goes to the main window: nothing to scroll
    hl::RunUntilIdle();
    EXPECT_EQ(TextViewWindow, nullptr);
}

TEST_F(PopupTest, OpeningAPopupClosesTheOpenOne) {
    LaunchOn(fatewick::Parameters, kMenuPage);
    OpenInformation();
    // Both handles are kept because the globals are overwritten when the second pop-up opens, and
    // the old windows have to be shown to be gone.
    HWND first = PopupWindow;
    HWND firstView = TextViewWindow;
    TestPainter = [](HWND, HDC dc) { DrawFramedPanel(dc, u"SECOND"); };
    // The page is set for the second pop-up while the first is still open. CreatePopupWindow
    // closes the first, and that must not clear the page just chosen, which the check of PopupPage
    // below relies on.
    PopupPage = kDrawPage;
    PopupControlsCreated = 0;
    ASSERT_EQ(CreatePopupWindow(AppInstance, 0, 60, 240, 260), 1);
    hl::RunUntilIdle();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(firstView));
    // The second painter draws only a frame and makes no view, so a value other than null would be
    // the handle of the destroyed first view.
    EXPECT_EQ(TextViewWindow, nullptr);
    EXPECT_EQ(CountWindows(u"PopUp"), 1);
    EXPECT_EQ(PopupPage, kDrawPage);
    EXPECT_EQ(PanelHeight, 260);
    hl::Tap(227, 60 + 10);  // and the new one still closes
    ExpectClosed();
}

// A window procedure that answers -1 to WM_CREATE makes CreateWindowExW destroy the window and
// return null, which is how a failed creation is brought about here.
LRESULT RefuseCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return -1;
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(PopupTest, APopupThatCannotBeCreatedLeavesNoPopupPage) {
    LaunchOn(innerscope::Parameters, kMenuPage);
    WNDCLASSW wc{};
    wc.lpfnWndProc = RefuseCreation;
    wc.lpszClassName = u"PopUp";
    // This has to come before the first pop-up of the run: the class name must still be free, so
    // that the pop-up is then created from this class with the refusing procedure.
    ASSERT_NE(RegisterClassW(&wc), 0);
    PopupPage = kDrawPage;
    PopupControlsCreated = 0;
    // The caller set PopupPage before the call, so the failing call has to take it back; otherwise
    // the program would go on as if a pop-up were open.
    EXPECT_EQ(CreatePopupWindow(AppInstance, 0, 80, 240, 240), 0);
    EXPECT_EQ(PopupPage, 0);
    EXPECT_EQ(PopupControlsCreated, 0);
    EXPECT_EQ(PopupWindow, nullptr);
}

TEST_F(PopupTest, ATapOnTheMainWindowShowsThePopupAgainFirst) {
    LaunchOn(fatewick::Parameters, kMenuPage);
    OpenInformation();
    // The pop-up starts at 80, so a tap at 40 lands on the main window and brings it forward. The
    // snapshot lists the front window first, and that must be the pop-up again.
    hl::Tap(100, 40);  // above the pop-up
    auto windows = hl::Windows();
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows[0].hwnd, PopupWindow);
    EXPECT_TRUE(windows[0].active);
    EXPECT_EQ(PopupPage, 11);
}

// Whatever brings the main window forward leaves an open pop-up in front of
// it with the focus, and the up and down keys scroll the pop-up's view, not
// the page's.  The test page has a button and a read-only view at the right
// of the landscape screen, where the 240-wide pop-up leaves them bare.
class PopupInFrontTest : public PopupTest {
protected:
    static constexpr int kPageButton = 1398, kPageView = 1397;  // no program handles them

    // Serves both as the text function of the pop-up's view and as the text of the page's view.
    // Forty lines are more than either view can show, so there is always a line to scroll to. The
    // result is the shared TextBuffer and lasts only until the buffer is next filled or emptied.
    static LPCWSTR Lines() {
        static std::u16string text;
        text.clear();
        for (int i = 1; i <= 40; ++i) text += u"line\r\n";
        StringCchCopyW(TextBuffer, TextBufferSize, text.c_str());
        return TextBuffer;
    }

    // `placedAs`: the program's pop-up whose place the test's pop-up takes.
    void Open(ProgramKind kind, int placedAs) {
        LaunchOn(ProgramByKind(kind), kMenuPage, 320, 240);
        PlaceTestPopupAs(placedAs);
        // One painter serves both windows and tells them apart by the handle. It is installed
        // before the page is shown, so the page's own controls are built first and the pop-up's
        // afterwards.
        TestPainter = [](HWND window, HDC dc) {
            if (window == PopupWindow) {
                PaintInfoPopup(window, dc, u"Information:", Lines);
                return;
            }
            // Repaints come often, and without this check each would add another button and view
            // with the same ids.
            if (PageControlsCreated) return;
            CreateWindowExW(0, u"button", u"Page", WS_CHILD | WS_VISIBLE, 250, 10, 60, 24, window,
                            ControlId(kPageButton), AppInstance, nullptr);
            // This points TextViewWindow at the page's view even when the page is rebuilt under an
            // open pop-up. The checks then expect the global to be back on the pop-up's view, so
            // that the keys stay there.
            TextViewWindow = CreateWindowExW(
                0, u"EDIT", Lines(),
                WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_READONLY | ES_MULTILINE, 250, 50, 60, 180,
                window, ControlId(kPageView), AppInstance, nullptr);
            // The edit control has copied the text, so the shared buffer is emptied for its next
            // user.
            TextBuffer[0] = 0;
            PageControlsCreated = 1;
        };
        ShowPage(kDrawPage);
        // Fetched by id, not from TextViewWindow, which moves to the pop-up's view once the pop-up
        // is open.
        pageView_ = GetDlgItem(Main(), kPageView);
        ASSERT_NE(pageView_, nullptr);
        PopupPage = kDrawPage;
        PopupControlsCreated = 0;
        // At 240 wide on the 320-wide screen the pop-up leaves x from 240 to 319 bare, where the
        // page's controls stand between 250 and 310.
        ASSERT_EQ(CreatePopupWindow(AppInstance, 0, 0, 240, 240), 1);
        hl::RunUntilIdle();
        popup_ = PopupWindow;
        view_ = GetDlgItem(popup_, IdText1);
        ASSERT_NE(view_, nullptr);
    }

    // Depth 0 marks the top-level windows and the list runs from front to back, so the first
    // visible one is in front.
    static HWND Front() {
        for (const lf::WindowSnapshot& w : hl::Windows())
            if (w.depth == 0 && w.visible) return w.hwnd;
        return nullptr;
    }
    static int FirstLine(HWND view) { return int(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0)); }

    // The pop-up is in front and active with the focus; down and up scroll
    // its view one line each way, and the page's view not at all.
    void ExpectInFrontWithTheKeys(const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(PopupWindow, popup_);
        EXPECT_EQ(Front(), popup_);
        EXPECT_EQ(GetActiveWindow(), popup_);
        HWND focus = GetFocus();
        // The focus may be on the pop-up itself or on one of its direct children, such as the OK
        // button or the view.
        EXPECT_TRUE(focus == popup_ || (focus && GetParent(focus) == popup_));
        EXPECT_EQ(TextViewWindow, view_);
        // Measured from the current line, and the up key undoes the down key, so this check can be
        // repeated after every step without the view drifting.
        const int line = FirstLine(view_);
        hl::Key(VK_DOWN);
        hl::RunUntilIdle();
        EXPECT_EQ(FirstLine(view_), line + 1);
        hl::Key(VK_UP);
        hl::RunUntilIdle();
        EXPECT_EQ(FirstLine(view_), line);
        EXPECT_EQ(FirstLine(pageView_), 0);
    }

    HWND popup_ = nullptr, view_ = nullptr, pageView_ = nullptr;
};

TEST_F(PopupInFrontTest, WhateverBringsTheMainWindowForwardLeavesThePopupInFrontWithItsKeys) {
    struct Case {
        ProgramKind kind;
        int tallTop;   // where the program's own geometry places the pop-up in portrait
        int placedAs;  // the program's pop-up of that geometry
    } cases[] = {{ProgramInnerscope, 80, innerscope::ConclusionPopup},
                 {ProgramCreaseway, 38, creaseway::InformationPopup},
                 {ProgramFatewick, 80, fatewick::InformationPopup}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ProgramName(c.kind));
        Open(c.kind, c.placedAs);
        ExpectInFrontWithTheKeys("opening");

        // All three taps are at x = 280, to the right of the pop-up. The button spans y from 10 to
        // 34 and the view from 50 to 230, so 42 falls between them, 22 on the button and 120 on
        // the view.
        hl::Tap(280, 42);  // the page, between its button and its view
        ExpectInFrontWithTheKeys("a tap on the page");
        hl::Tap(280, 22);
        ExpectInFrontWithTheKeys("a tap on the page's button");
        hl::Tap(280, 120);
        ExpectInFrontWithTheKeys("a tap on the page's view");
        SetForegroundWindow(Main());
        hl::RunUntilIdle();
        ExpectInFrontWithTheKeys("activation");
        // The answer is queued first because MessageBoxW returns only once the box has been
        // answered.
        hl::QueueAnswer(IDOK);
        MessageBoxW(Main(), u"Note", u"Note", MB_OK);
        hl::RunUntilIdle();
        ExpectInFrontWithTheKeys("a closed message box");
        // The page builds its controls again under the pop-up, a new view among them.
        DestroyPageControl(Main(), kPageButton);
        // Both old controls have to go before the page is shown again, or the new ones would share
        // their ids and the lookup by id could find an old one.
        DestroyPageControl(Main(), kPageView);
        ShowPage(kDrawPage);
        // The old handle died with its control. A handle found here also shows that the page's
        // painter really built its controls again.
        pageView_ = GetDlgItem(Main(), kPageView);
        ASSERT_NE(pageView_, nullptr);
        ExpectInFrontWithTheKeys("a new page view under it");

        // A rotation while a box is up (both windows disabled under it): the
        // box stays in front of both, and keeps the keys, until it closes.
        int paints = 0, boxInFront = 0;
        // The capture copies the current painter before the assignment replaces it, so the wrapper
        // calls the old painter and not itself.
        TestPainter = [&, painter = TestPainter](HWND window, HDC dc) {
            painter(window, dc);
            auto box = hl::FindByClass(u"MessageBox");
            // Only paints of the main window made while the box is up and has disabled it are
            // counted; paints before or after the box say nothing about the order under it.
            if (window != Main() || !box || IsWindowEnabled(Main())) return;
            ++paints;
            boxInFront += Front() == box->hwnd && GetActiveWindow() == box->hwnd;
        };
        // The rotation is not followed by RunUntilIdle, so its repaint is left for the message
        // loop of the box. That paints is above 0 afterwards confirms that this happened, and
        // boxInFront equal to paints means the box was in front at each of them.
        hl::Rotate();
        hl::QueueAnswer(IDOK);
        MessageBoxW(Main(), u"Note", u"Note", MB_OK);
        hl::RunUntilIdle();
        ASSERT_EQ(ScreenMode, 1);
        EXPECT_GT(paints, 0);
        EXPECT_EQ(boxInFront, paints);
        // In portrait the pop-up moves to the program's own place, with its top at 80 or 38; the
        // landscape check further down expects 0 for all three.
        EXPECT_TRUE(SameRect(ScreenRect(popup_), Rect(0, c.tallTop, 240, 240))) << RectText(ScreenRect(popup_));
        ExpectInFrontWithTheKeys("a rotation under a box");

        hl::Rotate();
        hl::RunUntilIdle();
        ASSERT_EQ(ScreenMode, 2);
        EXPECT_TRUE(SameRect(ScreenRect(popup_), Rect(0, 0, 240, 240))) << RectText(ScreenRect(popup_));
        ExpectInFrontWithTheKeys("a rotation");

        // Closed, the keys scroll the page's view again.
        auto ok = hl::FindByText(u"OK");
        ASSERT_TRUE(ok);
        hl::Tap((ok->screenRect.left + ok->screenRect.right) / 2, (ok->screenRect.top + ok->screenRect.bottom) / 2);
        EXPECT_EQ(PopupPage, 0);
        EXPECT_FALSE(IsWindow(popup_));
        EXPECT_EQ(Front(), Main());
        EXPECT_EQ(TextViewWindow, pageView_);
        hl::Key(VK_DOWN);
        hl::RunUntilIdle();
        EXPECT_EQ(FirstLine(pageView_), 1);
    }
}

// ---------------------------------------------------------------------------
// The main window's shared rules
// ---------------------------------------------------------------------------
TEST_F(DispatchTest, ActivationIsIgnoredUntilTheMainMenuWasPainted) {
    // Boot and Launch are called apart so that the page can be changed between them. The menu page
    // is then never painted and StartPageNotPainted stays 1.
    Boot(skyloom::Parameters);
    int paints = 0;
    TestPainter = [&](HWND, HDC) { ++paints; };
    CurrentPage = kDrawPage;  // the menu page never paints
    ASSERT_TRUE(Launch());
    ASSERT_EQ(StartPageNotPainted, 1);
    int before = paints;
    SendMessageW(Main(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(paints, before);
    // Set by hand in place of a painted main menu, so that the second activation differs from the
    // first in this flag alone.
    StartPageNotPainted = 0;
    SendMessageW(Main(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(paints, before + 1);  // the page's painter runs even with nothing to repaint
}

TEST_F(DispatchTest, ReEnteringFullScreenFitsTheWindowAndNeverGrowsIt) {
    for (ProgramKind kind : {ProgramInnerscope, ProgramCreaseway, ProgramSkyloom, ProgramFatewick}) {
        SCOPED_TRACE(ProgramName(kind));
        LaunchOn(ProgramByKind(kind), kMenuPage);
        // The window is put out of place and the focus marked as lost, so the first return from a
        // box has something to restore. The further rounds show that repeating it does not add to
        // the size.
        MoveWindow(Main(), 10, 30, 200, 250, TRUE);
        FocusLost = 1;
        for (int i = 0; i < 3; ++i) {
            hl::QueueAnswer(IDOK);
            MessageBoxW(Main(), u"Note", u"Note", MB_OK);
            hl::RunUntilIdle();
            EXPECT_TRUE(SameRect(ScreenRect(Main()), RECT{0, 0, 240, 320})) << RectText(ScreenRect(Main()));
            // 42 is 2 + 8 + 32, and comparing the masked value with 42 requires all three bits to
            // be set, not just one of them.
            EXPECT_EQ(lf::ShellFlags(Main()) & 42u, 42u);
        }
        // The box took the focus, so the next return re-enters once more.
        EXPECT_EQ(FocusLost, 0);
        EXPECT_EQ(GetActiveWindow(), Main());
    }
}

// What the test page's handlers were handed, in order.
std::string PageInput;

// A negative b is left out: a tap at 100, 61 adds "tap 100 61; " and a teardown of page 99 adds
// "teardown 99; ".
void Note(const char* what, int a, int b = -1) {
    PageInput += std::string(what) + " " + std::to_string(a) + (b >= 0 ? " " + std::to_string(b) : "") + "; ";
}

TEST_F(DispatchTest, TheMainWindowHandsEachInputToTheCurrentPagesHandlers) {
    // The handlers capture nothing and write to the global PageInput. tapsUnderPopup is not set
    // here, because each case sets it on its own copy.
    const PageEntry handlers{
        .page = 0,
        .painter = nullptr,
        .tap = [](HWND, int x, int y) { Note("tap", x, y); },
        .command = [](HWND, int id) { Note("command", id); },
        .penUp = [](HWND, int x, int y) { Note("up", x, y); },
        .keyUp = [](HWND, WPARAM key) { Note("key", int(key)); },
        .teardown = [](HWND) { Note("teardown", CurrentPage); },
    };
    // A tap gives two entries, one for the pen going down and one for it coming up. On the large
    // screen both are halved and rounded down: 201, 61 arrives as 100, 30. An empty text means
    // that no handler may run.
    struct Case {
        const char* what;
        int width, height, dpi;
        bool popupOpen, tapsUnderPopup;
        std::function<void()> input;
        std::string expected;  // with the paints after a settings change only
    } cases[] = {
        {"a tap, small", 240, 320, 96, false, false, [] { hl::Tap(100, 61); }, "tap 100 61; up 100 61; "},
        {"a tap, large: halved", 480, 640, 192, false, false, [] { hl::Tap(201, 61); }, "tap 100 30; up 100 30; "},
        {"a tap under a pop-up", 240, 320, 96, true, false, [] { hl::Tap(100, 300); }, ""},
        {"a tap under a pop-up, let through", 240, 320, 96, true, true, [] { hl::Tap(100, 300); },
         "tap 100 300; up 100 300; "},
        {"a command", 240, 320, 96, false, false,
         [] { SendMessageW(MainWindow, WM_COMMAND, MAKEWPARAM(IdButton2, BN_CLICKED), 0); }, "command 1320; "},
        {"a key", 240, 320, 96, false, false, [] { hl::Key(VK_DOWN); }, "key 40; "},
        {"the input panel", 240, 320, 96, false, false,
         [] { SendMessageW(MainWindow, WM_WININICHANGE, SPI_SETSIPINFO, 0); }, ""},
        {"a settings change: teardown, then a paint", 240, 320, 96, false, false,
         [] { SendMessageW(MainWindow, WM_WININICHANGE, SETTINGCHANGE_RESET, 0); }, "teardown 99; paint 99; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchOn(fatewick::Parameters, kMenuPage, c.width, c.height, c.dpi);
        PageEntry given = handlers;
        given.tapsUnderPopup = c.tapsUnderPopup;
        GiveTestPageHandlers(given);
        ShowPage(kDrawPage);
        if (c.popupOpen) {
            PopupPage = kDrawPage;
            // The pop-up covers only the top 120 rows, so the tap at y = 300 lands on the main
            // window and tests the page's rule, not the pop-up's own handling.
            ASSERT_EQ(CreatePopupWindow(AppInstance, 0, 0, 240, 120), 1);
            hl::RunUntilIdle();
        }
        // A tap also brings the window forward, which repaints it.
        const bool settings = std::string(c.what).rfind("a settings change", 0) == 0;
        TestPainter = [settings](HWND window, HDC) {
            if (settings && window == MainWindow) Note("paint", CurrentPage);
        };
        // Emptied last, so that entries made while the page and pop-up were set up are not taken
        // for effects of the input.
        PageInput.clear();
        c.input();
        hl::RunUntilIdle();
        TestPainter = nullptr;
        EXPECT_EQ(PageInput, c.expected);
    }
}

TEST_F(DispatchTest, SettingsChangesOtherThanTheInputPanelReEnterFullScreen) {
    LaunchOn(innerscope::Parameters, kMenuPage);
    // The window is moved off its place to serve as a probe. After the input panel's message it
    // must still be at {10, 30, 210, 280}; after the other settings change it must fill the screen
    // again.
    MoveWindow(Main(), 10, 30, 200, 250, TRUE);
    SendMessageW(Main(), WM_WININICHANGE, SPI_SETSIPINFO, 0);
    EXPECT_TRUE(SameRect(ScreenRect(Main()), RECT{10, 30, 210, 280}));
    SendMessageW(Main(), WM_WININICHANGE, SETTINGCHANGE_RESET, 0);
    EXPECT_TRUE(SameRect(ScreenRect(Main()), RECT{0, 0, 240, 320}));
}

TEST_F(DispatchTest, ClosingFromTheDesktopSavesTheRecordsAndEndsTheProgram) {
    for (ProgramKind kind : {ProgramInnerscope, ProgramCreaseway, ProgramSkyloom, ProgramFatewick}) {
        SCOPED_TRACE(ProgramName(kind));
        LaunchOn(ProgramByKind(kind), kMenuPage);
        // Each byte from 20 on gets its own index, cut to 8 bits, so a record saved short, shifted
        // or not at all would differ. The first 20 bytes keep what the program put there.
        for (int i = 20; i < Program->gameStatusSize; ++i) GameStatusData[i] = BYTE(i);
        StoreProfileText(PrefsData.Profiles[1], 0, u"Edited");
        hl::Close();
        hl::RunUntilIdle();
        EXPECT_TRUE(hl::QuitPosted());
        EXPECT_EQ(hl::QuitExitCode(), 0);
        EXPECT_FALSE(IsWindow(MainWindow));
        std::vector<BYTE> status(GameStatusData, GameStatusData + Program->gameStatusSize);
        EXPECT_EQ(StoredValue(GameStatusValueName), status);
        const BYTE* prefs = reinterpret_cast<const BYTE*>(&PrefsData);
        // The whole record is compared byte for byte. A program without preferences must have
        // stored nothing under this name, which reads back as an empty vector.
        EXPECT_EQ(StoredValue(PrefsValueName),
                  Program->hasPrefs ? std::vector<BYTE>(prefs, prefs + PrefsRecordSize) : std::vector<BYTE>{});
    }
}

TEST_F(DispatchTest, ADestroyedPageViewIsForgottenAndTheKeysScrollNothing) {
    LaunchOn(creaseway::Parameters, kMenuPage);
    TextViewWindow =
        CreateWindowExW(0, u"EDIT", u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12",
                        WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_READONLY | ES_MULTILINE, 10, 40,
                        200, 40, Main(), ControlId(IdText1), AppInstance, nullptr);
    // Kept apart because the global is cleared with the control, and the old handle is still
    // needed to show that the window is gone.
    HWND view = TextViewWindow;
    // With the focus on the main window the key does not reach the edit control by itself, so the
    // scroll seen below comes from the main window's use of TextViewWindow.
    SetFocus(Main());
    hl::Key(VK_DOWN);
    hl::RunUntilIdle();
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    DestroyPageControl(Main(), IdText1);
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(TextViewWindow, nullptr);
    // The same key as before, now with no view left: it has to pass without effect and must not
    // bring the forgotten handle back.
    hl::Key(VK_DOWN);
    hl::RunUntilIdle();
    EXPECT_EQ(TextViewWindow, nullptr);
}

}  // namespace
}  // namespace shelltest
