// The profile pages of Innerscope, Creaseway and Fatewick: the Profiles
// list with its taps and action button, and Profile Setup with its fields.
#include <cstring>

#include "internal.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using ProfilesTest = ShellTest;

// Painted over the screen by Blank before a tap, so a pixel that still holds this colour
// afterwards was not repainted.
constexpr uint32_t kGround = 0x102030;
// Background of the profile list. An arrow cell showing this colour holds no arrow.
constexpr uint32_t kListGrey = 0xEEEEEE;

// Screen sizes indexed directly by mode, which is why entry 0 is an unused {0, 0}. Modes 3, 4 and
// 6 are modes 1, 2 and 5 at twice the size, so their expected rectangles are doubled too.
const int kSizes[7][2] = {{0, 0}, {240, 320}, {320, 240}, {480, 640}, {640, 480}, {240, 240}, {480, 480}};

// The six setup fields have consecutive ids from IdText1, so f runs from 0 to 5. The result is
// null when the field does not exist, which the tests use to see that Setup has been left.
HWND Field(int f) { return GetDlgItem(MainWindow, IdText1 + f); }

// The buffer starts zeroed, so the result is an empty string if the message writes nothing. Text
// is cut at 255 characters, as the 256 includes the terminator.
std::u16string TextOf(HWND window) {
    WCHAR text[256]{};
    SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

// Searches a half-open rectangle: right and bottom are not read, and an empty rectangle gives
// false. It suits text, where the exact pixels of the letters are not known.
bool AnyPixel(int left, int top, int right, int bottom, uint32_t colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (hl::Pixel(x, y) == colour) return true;
    return false;
}

// Scores (Innerscope) or answers (Creaseway) of a profile, as raw bytes.
std::vector<BYTE> ExtraOf(int profile) {
    const ShellParameters& p = *Program;
    // A program with no such data gives an empty vector, so before and after comparisons still
    // work and compare nothing.
    if (p.clearSize == 0) return {};
    // Profiles count from 1 here, while PrefsData.Profiles counts from 0. Profile 1 starts at
    // clearOffset and profile 3 two strides later. Only clearSize bytes of each stride are copied.
    const BYTE* start = GameStatusData + p.clearOffset + p.clearStride * (profile - 1);
    return std::vector<BYTE>(start, start + p.clearSize);
}

TEST_F(ProfilesTest, TheActionButtonStandsWhereTheModeWantsIt) {
    // The rectangles are in screen pixels. {144, 287, 234, 311} in mode 1 becomes {288, 574, 468,
    // 622} in mode 3. Innerscope has no button in its landscape modes 2 and 4, and the empty
    // rectangle there is never compared.
    struct Case {
        ProgramKind kind;
        int mode;
        bool button;
        RECT rect;
    } cases[] = {
        {ProgramInnerscope, 1, true, {144, 287, 234, 311}}, {ProgramInnerscope, 2, false, {}},
        {ProgramInnerscope, 3, true, {288, 574, 468, 622}}, {ProgramInnerscope, 4, false, {}},
        {ProgramInnerscope, 5, true, {144, 211, 234, 235}}, {ProgramInnerscope, 6, true, {288, 422, 468, 470}},
        {ProgramCreaseway, 2, true, {184, 211, 274, 235}},  {ProgramCreaseway, 4, true, {368, 422, 548, 470}},
        {ProgramFatewick, 1, true, {144, 287, 234, 311}},   {ProgramFatewick, 4, true, {368, 422, 548, 470}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.kind)) + " mode " + std::to_string(c.mode));
        LaunchOn(ProgramByKind(c.kind), 1, kSizes[c.mode][0], kSizes[c.mode][1]);
        // Expected to be 1 even where no button is made, so the flag records that the page's
        // control step ran, not that a button exists.
        EXPECT_EQ(PageControlsCreated, 1);
        HWND button = GetDlgItem(Main(), Program->actionId);
        // Stops the test on a mismatch, so past this line a null button can only be one that the
        // case expects to be missing.
        ASSERT_EQ(button != nullptr, c.button);
        if (!button) continue;
        EXPECT_TRUE(SameRect(ScreenRect(button), c.rect)) << RectText(ScreenRect(button));
        EXPECT_EQ(TextOf(button), c.kind == ProgramFatewick ? u"Start" : u"Stats");
    }
}

TEST_F(ProfilesTest, TheActionButtonFollowsARotation) {
    // Creaseway keeps its button in landscape, and Innerscope must drop it there and get it back.
    struct Case {
        ProgramKind kind;
        bool inLandscape;
    } cases[] = {{ProgramInnerscope, false}, {ProgramCreaseway, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ProgramName(c.kind));
        LaunchOn(ProgramByKind(c.kind), 1);
        HWND first = GetDlgItem(Main(), IdButton1);
        ASSERT_NE(first, nullptr);
        hl::Rotate();
        hl::RunUntilIdle();
        HWND button = GetDlgItem(Main(), IdButton1);
        ASSERT_EQ(button != nullptr, c.inLandscape);
        if (button) {
            EXPECT_EQ(button, first);  // moved, not made again
            EXPECT_TRUE(SameRect(ScreenRect(button), RECT{184, 211, 274, 235}));
        }
        // The second turn returns to portrait. For Innerscope this proves that the button is made
        // again after landscape removed it, so its handle is not compared with the first one.
        hl::Rotate();
        hl::RunUntilIdle();
        button = GetDlgItem(Main(), IdButton1);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(SameRect(ScreenRect(button), RECT{144, 287, 234, 311}));
    }
}

TEST_F(ProfilesTest, ThePageShowsTheListTheSelectionAndTheNames) {
    struct Case {
        ProgramKind kind;
        int mode;
    } cases[] = {{ProgramInnerscope, 1}, {ProgramCreaseway, 2}, {ProgramFatewick, 3}, {ProgramFatewick, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.kind)) + " mode " + std::to_string(c.mode));
        Boot(ProgramByKind(c.kind), kSizes[c.mode][0], kSizes[c.mode][1]);
        ASSERT_TRUE(Launch());
        // The selection is set before ShowPage so that the page is painted with the arrow already
        // in row 3.
        SetSelectedProfile(3);
        ShowPage(1);
        // PageLayout holds small-screen units, and f turns them into screen pixels in the large
        // modes.
        const int f = IsLargeMode() ? 2 : 1;
        const int ox = PageLayout.OriginX * f, oy = PageLayout.OriginY * f;
        const bool large = f == 2;
        EXPECT_EQ(hl::Pixel(ox + 2 * f, oy + 2 * f), kListGrey);
        // 79 is the sampling height inside the arrow cell of row 3; rows 1 and 2 are sampled at 10
        // and 45.
        EXPECT_EQ(hl::Pixel(ox + 6 * f, oy + 79 * f), BitmapColour(large ? Program->arrowLarge : Program->arrowSmall));
        EXPECT_EQ(hl::Pixel(ox + 6 * f, oy + 10 * f), kListGrey);  // no arrow at row 1
        // The icon pair of row 2: rows are 34 units apart and the icons begin 3 units below the
        // top of their row.
        EXPECT_EQ(hl::Pixel(ox + 164 * f, oy + 3 * f + 34 * f),
                  BitmapColour(large ? Program->iconPairLarge : Program->iconPairSmall));
        EXPECT_EQ(hl::Pixel(ox + 100 * f, oy + 34 * f), Rgb(200, 200, 200));  // the rule between rows
        EXPECT_TRUE(AnyPixel(ox + 40 * f, oy + 45 * f, ox + 160 * f, oy + 61 * f, Rgb(128, 0, 0)));  // "Nobody"
        const int hx = PageLayout.HomeX * f, hy = PageLayout.HomeY * f;
        EXPECT_EQ(hl::Pixel(hx, hy), BitmapColour(large ? Program->backLarge : Program->backSmall));
        const bool back = AnyPixel(hx + 36 * f, hy + 6 * f, hx + 100 * f, hy + 22 * f, kBlack);
        EXPECT_EQ(back, !IsLandscapeMode());  // "Back" is left out in the landscape modes
    }
}

TEST_F(ProfilesTest, TapsOnTheListPickARowAndOnlyThatMovesTheArrow) {
    // The cases pin the edges of the list in mode 1. At x 20, y 173 is still row 1, 174 to 207 is
    // row 2, 208 to 242 is row 3, and 243 is outside. Sideways, x 173 hits and x 174 and 9 miss. A
    // miss leaves the starting selection, 2.
    struct Case {
        int mode;
        int x, y;  // screen
        int selected;
    } cases[] = {
        {1, 20, 140, 1}, {1, 20, 173, 1}, {1, 20, 174, 2}, {1, 173, 207, 2}, {1, 20, 208, 3},
        {1, 20, 242, 3}, {1, 20, 243, 2}, {1, 9, 150, 2},  {1, 174, 141, 2}, {3, 40, 300, 1},
        {2, 60, 110, 1}, {5, 20, 190, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + ": " + std::to_string(c.x) + ", " + std::to_string(c.y));
        LaunchOn(innerscope::Parameters, 1, kSizes[c.mode][0], kSizes[c.mode][1]);
        // Starting from row 2 lets one expected number cover both outcomes: 1 or 3 means a row was
        // hit, 2 a miss or a tap on the row already selected.
        SetSelectedProfile(2);
        ShowPage(1);
        hl::Down(c.x, c.y);
        hl::RunUntilIdle();
        // Checked before the stylus is lifted, so the press alone has to make the selection.
        EXPECT_EQ(SelectedProfile(), c.selected);
        EXPECT_EQ(CurrentPage, 1);
        hl::Up(c.x, c.y);
        hl::RunUntilIdle();
        const int f = IsLargeMode() ? 2 : 1;
        const int ox = PageLayout.OriginX * f, oy = PageLayout.OriginY * f;
        static const int rows[3] = {10, 45, 79};
        // All three cells are read, so an old arrow that was not wiped fails as surely as a
        // missing new one.
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(hl::Pixel(ox + 6 * f, oy + rows[r - 1] * f) != kListGrey, r == c.selected) << r;
    }
}

TEST_F(ProfilesTest, ARowTapRepaintsOnlyTheArrowCells) {
    LaunchOn(creaseway::Parameters, 1);
    // Wipes the painted page, so whatever differs from kGround below was drawn by the tap.
    Blank(kGround);
    hl::Tap(20, 180);  // row 2
    EXPECT_EQ(SelectedProfile(), 2);
    // The list top is at y 140, so 185 and 150 are the sampling heights 45 and 10 of rows 2 and 1.
    EXPECT_EQ(hl::Pixel(16, 185), BitmapColour(404));
    EXPECT_EQ(hl::Pixel(16, 150), kListGrey);  // the old arrow's cell
    EXPECT_EQ(hl::Pixel(100, 150), kGround);   // the rest stays as it was
    // One pixel above the erased cell, which pins the top edge of the repainted area between y 149
    // and 150.
    EXPECT_EQ(hl::Pixel(16, 149), kGround);
}

TEST_F(ProfilesTest, EveryEditIconOpensTheSelectedProfile) {
    for (int icon = 1; icon <= 3; ++icon) {
        SCOPED_TRACE(icon);
        LaunchOn(fatewick::Parameters, 1);
        // Only profile 2 gets this name, so the text in the field tells which record was opened.
        StoreProfileText(PrefsData.Profiles[1], 0, u"Second");
        SetSelectedProfile(2);
        // Hits the edit icons at y 151, 185 and 219. The icons of rows 1 and 3 must also open
        // profile 2, because editing follows the selection and not the row tapped.
        hl::Tap(190, 140 + 3 + 34 * (icon - 1) + 8);
        EXPECT_EQ(CurrentPage, 2);
        ASSERT_NE(Field(0), nullptr);
        EXPECT_EQ(TextOf(Field(0)), u"Second");
        EXPECT_EQ(SelectedProfile(), 2);
    }
}

TEST_F(ProfilesTest, ClearingARowResetsThatProfileAndItsData) {
    struct Case {
        ProgramKind kind;
        int answer;
    } cases[] = {{ProgramInnerscope, IDYES}, {ProgramCreaseway, IDYES}, {ProgramFatewick, IDYES},
                 {ProgramInnerscope, IDNO},  {ProgramFatewick, IDNO}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.kind)) + (c.answer == IDYES ? " yes" : " no"));
        LaunchOn(ProgramByKind(c.kind), 1);
        // Fills with values from 1 to 200, never zero, so cleared bytes can be told from untouched
        // ones. Byte 20 gets 21, byte 199 gets 200 and byte 200 starts again at 1. The first 20
        // bytes are left as they were.
        for (int i = 20; i < Program->gameStatusSize; ++i) GameStatusData[i] = BYTE(1 + i % 200);
        StoreProfileText(PrefsData.Profiles[0], 0, u"Ann");
        StoreProfileText(PrefsData.Profiles[1], 0, u"Bea");
        StoreProfileText(PrefsData.Profiles[1], 5, u"Female");
        // Row 1 is selected while row 2 is cleared, which shows that clearing goes by the row
        // tapped and leaves the selection alone.
        SetSelectedProfile(1);
        // Copies taken before the tap, since the arrays they come from are changed in place.
        const std::vector<BYTE> first = ExtraOf(1), second = ExtraOf(2), third = ExtraOf(3);
        const std::vector<BYTE> status(GameStatusData, GameStatusData + Program->gameStatusSize);
        Blank(kGround);
        // The answer must be waiting before the tap, because the tap itself brings up the
        // question.
        hl::QueueAnswer(c.answer);
        hl::Tap(190, 140 + 34 + 19 + 5);  // the clear icon of row 2
        ASSERT_EQ(hl::Boxes().size(), 1u);
        EXPECT_EQ(hl::Boxes()[0].text, u"Would you like to delete the 2nd profile?");
        EXPECT_EQ(hl::Boxes()[0].caption, u"Clear Profile");
        EXPECT_EQ(hl::Boxes()[0].type, UINT(MB_ICONWARNING | MB_YESNO));
        EXPECT_EQ(hl::Boxes()[0].owner, Main());
        EXPECT_EQ(CurrentPage, 1);
        EXPECT_EQ(SelectedProfile(), 1);
        EXPECT_EQ(std::u16string(PrefsData.Profiles[0].Name), u"Ann");
        // Holds for both answers: the page is repainted over kGround even when nothing was
        // deleted.
        EXPECT_EQ(hl::Pixel(200, 28), kBlack);  // the whole page was painted again
        if (c.answer == IDYES) {
            ProfileRecord expected{};
            SetProfileDefaults(expected);
            // Compares the whole record, including the bytes after each terminator, so no remains
            // of "Bea" or "Female" may survive.
            EXPECT_EQ(std::memcmp(&PrefsData.Profiles[1], &expected, sizeof expected), 0);
            EXPECT_EQ(ExtraOf(2), std::vector<BYTE>(second.size(), 0));
            EXPECT_EQ(ExtraOf(1), first);
            EXPECT_EQ(ExtraOf(3), third);
            if (c.kind == ProgramFatewick) {
                // Vector equality compares lengths too, so this also requires the status block of
                // Fatewick to be exactly 24 bytes long, besides being unchanged.
                EXPECT_EQ(std::vector<BYTE>(GameStatusData, GameStatusData + 24), status);
            }
        } else {
            EXPECT_EQ(std::u16string(PrefsData.Profiles[1].Name), u"Bea");
            EXPECT_EQ(std::vector<BYTE>(GameStatusData, GameStatusData + Program->gameStatusSize), status);
        }
    }
}

TEST_F(ProfilesTest, TheOtherClearQuestionsNameTheirRow) {
    LaunchOn(innerscope::Parameters, 1);
    // One answer for each of the two taps below, which hit the clear icons of rows 1 and 3 at y
    // 164 and 232.
    hl::QueueAnswer(IDNO);
    hl::QueueAnswer(IDNO);
    hl::Tap(190, 140 + 19 + 5);
    hl::Tap(190, 140 + 68 + 19 + 5);
    ASSERT_EQ(hl::Boxes().size(), 2u);
    EXPECT_EQ(hl::Boxes()[0].text, u"Would you like to delete the 1st profile?");
    EXPECT_EQ(hl::Boxes()[1].text, u"Would you like to delete the 3rd profile?");
}

TEST_F(ProfilesTest, TheBackArrowAndTheActionButtonLeaveThePage) {
    // A panel of 0 means that the height is not checked. For Fatewick the expected heights, 320
    // and 640, are the full screen heights of modes 1 and 3.
    struct Case {
        ProgramKind kind;
        int mode;
        bool back;
        int page, panel;
    } cases[] = {
        {ProgramInnerscope, 1, true, 0, 0}, {ProgramFatewick, 2, true, 0, 0},
        {ProgramInnerscope, 1, false, 6, 0}, {ProgramCreaseway, 4, false, 6, 0},
        {ProgramFatewick, 1, false, 3, 320}, {ProgramFatewick, 3, false, 3, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.kind)) + " mode " + std::to_string(c.mode));
        LaunchOn(ProgramByKind(c.kind), 1, kSizes[c.mode][0], kSizes[c.mode][1]);
        // Fetched before leaving the page, so that the old handle can be tested afterwards to see
        // that the window was destroyed.
        HWND button = GetDlgItem(Main(), Program->actionId);
        ASSERT_NE(button, nullptr);
        if (c.back) {
            const int f = IsLargeMode() ? 2 : 1;
            // A point inside the back icon, given in layout units and scaled like the rest of the
            // page.
            hl::Tap((PageLayout.HomeX + 16) * f, (PageLayout.HomeY + 14) * f);
        } else {
            RECT r = ScreenRect(button);
            hl::Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        }
        EXPECT_EQ(CurrentPage, c.page);
        EXPECT_FALSE(IsWindow(button));
        // Fatewick's own pages build their controls as soon as they paint.
        if (c.kind != ProgramFatewick) {
            EXPECT_EQ(PageControlsCreated, 0);
        }
        if (c.panel) {
            EXPECT_EQ(PanelHeight, c.panel);
        }
    }
}

// ---------------------------------------------------------------------------
// Profile Setup
// ---------------------------------------------------------------------------
TEST_F(ProfilesTest, SetupShowsThePickedProfileInSixScaledFields) {
    struct Case {
        ProgramKind kind;
        int mode;
        int okId;
    } cases[] = {{ProgramInnerscope, 1, IdButton1}, {ProgramCreaseway, 3, IdButton1}, {ProgramFatewick, 6, IdButton2}};
    // Unscaled positions, in the same order as the field ids and the indexes of ProfileFieldText.
    // At a scale of 2, {80, 44, 220, 66} becomes {160, 88, 440, 132}.
    const RECT fields[6] = {{80, 44, 220, 66},  {80, 72, 220, 94},   {80, 100, 110, 122},
                            {125, 100, 155, 122}, {170, 100, 220, 122}, {80, 128, 160, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ProgramName(c.kind));
        Boot(ProgramByKind(c.kind), kSizes[c.mode][0], kSizes[c.mode][1]);
        ASSERT_TRUE(Launch());
        SetSelectedProfile(3);
        // Makes profile 3 differ from the other two, so fields filled from the wrong record would
        // be noticed.
        StoreProfileText(PrefsData.Profiles[2], 1, u"Third");
        ShowPage(2);
        const int s = int(ScaleX);
        EXPECT_EQ(PanelHeight, 210 * s);
        HWND ok = GetDlgItem(Main(), c.okId);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(SameRect(ScreenRect(ok), RECT{80 * s, 176 * s, 160 * s, 198 * s}));
        for (int f = 0; f < 6; ++f) {
            SCOPED_TRACE(f);
            ASSERT_NE(Field(f), nullptr);
            const RECT& r = fields[f];
            EXPECT_TRUE(SameRect(ScreenRect(Field(f)), RECT{r.left * s, r.top * s, r.right * s, r.bottom * s}));
            EXPECT_EQ(TextOf(Field(f)), std::u16string(ProfileFieldText(PrefsData.Profiles[2], f)));
        }
        EXPECT_TRUE(lf::InputPanelButtonShown(Main()));
    }
}

TEST_F(ProfilesTest, SetupBackgroundsBelowThePanel) {
    // The probes lie outside the setup panel, whose height is 210 times the scale: y 215 is just
    // below it at scale 1, and y 430 at scale 2, where it ends at 420. Creaseway expects a
    // different bitmap in landscape than in portrait, and Fatewick a plain colour.
    struct Case {
        ProgramKind kind;
        int mode;
        std::vector<std::pair<POINT, uint32_t>> probes;
    };
    const Case cases[] = {
        {ProgramInnerscope, 1, {{{100, 215}, BitmapColour(326)}, {{100, 319}, BitmapColour(326)}}},
        {ProgramInnerscope, 2, {{{300, 100}, BitmapColour(326)}, {{100, 215}, BitmapColour(326)}}},
        {ProgramInnerscope, 4, {{{600, 100}, BitmapColour(326)}, {{100, 430}, BitmapColour(326)}}},
        {ProgramCreaseway, 1, {{{100, 215}, BitmapColour(437)}}},
        {ProgramCreaseway, 2, {{{250, 100}, BitmapColour(570)}, {{300, 200}, BitmapColour(570)}}},
        {ProgramCreaseway, 4, {{{500, 100}, BitmapColour(570)}, {{630, 470}, BitmapColour(570)}}},
        {ProgramFatewick, 1, {{{100, 300}, Rgb(0, 48, 99)}}},
        {ProgramFatewick, 4, {{{600, 100}, Rgb(0, 48, 99)}, {{100, 440}, Rgb(0, 48, 99)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.kind)) + " mode " + std::to_string(c.mode));
        LaunchOn(ProgramByKind(c.kind), 2, kSizes[c.mode][0], kSizes[c.mode][1]);
        for (auto [p, colour] : c.probes) EXPECT_EQ(hl::Pixel(p.x, p.y), colour) << p.x << ", " << p.y;
    }
}

TEST_F(ProfilesTest, OkStoresTheFieldsCutToTheirRecordFields) {
    for (ProgramKind kind : {ProgramInnerscope, ProgramCreaseway, ProgramFatewick}) {
        SCOPED_TRACE(ProgramName(kind));
        Boot(ProgramByKind(kind));
        ASSERT_TRUE(Launch());
        SetSelectedProfile(2);
        ShowPage(2);
        // Most entries are too long for their record field: "123" keeps two characters, "19999"
        // four and "14:28:59" six. The empty and the one-letter entry must pass through unchanged.
        const LPCWSTR typed[6] = {u"Bartholomews", u"", u"123", u"x", u"19999", u"14:28:59"};
        // SetWindowTextW is not bound by an edit control's typing limit, so the overlong text
        // really reaches the code that stores it.
        for (int f = 0; f < 6; ++f) SetWindowTextW(Field(f), typed[f]);
        HWND ok = GetDlgItem(Main(), Program->setupOkId);
        // The rectangle is read first because the tap closes the page and its controls with it.
        RECT r = ScreenRect(ok);
        hl::Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        const ProfileRecord& p = PrefsData.Profiles[1];
        EXPECT_EQ(std::u16string(p.Name), u"Bartholome");  // 12 letters typed, 10 kept
        EXPECT_EQ(std::u16string(p.Surname), u"");
        EXPECT_EQ(std::u16string(p.BirthDay), u"12");
        EXPECT_EQ(std::u16string(p.BirthMonth), u"x");
        EXPECT_EQ(std::u16string(p.BirthYear), u"1999");
        EXPECT_EQ(std::u16string(p.GenderOrBirthTime), u"14:28:");
        // The neighbouring record must not be touched by storing into profile 2.
        EXPECT_EQ(std::u16string(PrefsData.Profiles[0].Name), u"Nobody");
        EXPECT_EQ(CurrentPage, 1);
        EXPECT_EQ(PageControlsCreated, 1);  // the Profiles page was painted
        for (int f = 0; f < 6; ++f) EXPECT_EQ(Field(f), nullptr);
        EXPECT_FALSE(lf::InputPanelButtonShown(Main()));
    }
}

TEST_F(ProfilesTest, TheCloseBoxLeavesSetupWithoutStoring) {
    LaunchOn(creaseway::Parameters, 2);
    // Without a change here, leaving with and without storing would look the same.
    SetWindowTextW(Field(0), u"Changed");
    hl::Tap(227, 10);
    EXPECT_EQ(CurrentPage, 1);
    EXPECT_EQ(std::u16string(PrefsData.Profiles[0].Name), u"Nobody");
    for (int f = 0; f < 6; ++f) EXPECT_EQ(Field(f), nullptr);
    EXPECT_NE(GetDlgItem(Main(), IdButton1), nullptr);  // the Profiles page's "Stats"
    EXPECT_FALSE(lf::InputPanelButtonShown(Main()));
}

TEST_F(ProfilesTest, ASettingsChangeOnSetupKeepsWhatWasTyped) {
    for (ProgramKind kind : {ProgramInnerscope, ProgramCreaseway, ProgramFatewick}) {
        SCOPED_TRACE(ProgramName(kind));
        LaunchOn(ProgramByKind(kind), 2);
        // Lands inside the name field, which spans {80, 44, 220, 66} at this size.
        hl::Tap(150, 55);  // into the name field
        EXPECT_EQ(FocusLost, 1);
        HWND before = Field(0);
        SetWindowTextW(Field(0), u"Typed");
        // Two fields are changed and the others left alone. Field 2 must still show its "30" after
        // the turn, so edited and unedited text are both carried over.
        SetWindowTextW(Field(4), u"1984");
        hl::Rotate();
        hl::RunUntilIdle();
        EXPECT_EQ(ScreenMode, 2);
        ASSERT_NE(Field(0), nullptr);
        EXPECT_NE(Field(0), before);  // made again for the new layout
        EXPECT_EQ(TextOf(Field(0)), u"Typed");
        EXPECT_EQ(TextOf(Field(4)), u"1984");
        EXPECT_EQ(TextOf(Field(2)), u"30");
        EXPECT_TRUE(SameRect(ScreenRect(Field(0)), RECT{80, 44, 220, 66}));
        EXPECT_NE(GetDlgItem(Main(), Program->setupOkId), nullptr);
        EXPECT_EQ(std::u16string(PrefsData.Profiles[0].Name), u"Nobody");  // not stored yet
        EXPECT_TRUE(lf::InputPanelButtonShown(Main()));
        EXPECT_TRUE(SameRect(ScreenRect(Main()), RECT{0, 0, 320, 240}));
        int edits = 0;
        // Counts the edit windows that exist after the turn. Old fields left behind would push the
        // number above six, which looking them up by id would not reveal.
        for (const lf::WindowSnapshot& w : hl::Windows()) edits += w.className == u"EDIT";
        EXPECT_EQ(edits, 6);
    }
}

}  // namespace
}  // namespace shelltest
