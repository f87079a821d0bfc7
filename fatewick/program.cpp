// Fatewick's parameters for the shell: its page and pop-up tables, its
// records and its bitmaps, and the detail level its pages share.
#include "cards.h"
#include "fatewick.h"
#include "fatewick_texts.h"

namespace fatewick {
namespace {

// CopyHelpText reads entry 0 and nothing else, so a second help text would go unseen; the build
// stops here if the count ever changes.
static_assert(InfoHelpTextCount == 1);

// What "Start" on the Profiles page leads to; the shell has already taken
// the button away and asked for a repaint.
void ShowThinkingPage() { CurrentPage = ThinkingPage; }

// The text goes through the shared TextBuffer, so the returned pointer is good only until
// something else writes there. StringCchCopyW takes the size in characters, terminator included,
// and cuts a longer text to fit.
LPCWSTR CopyHelpText() {
    StringCchCopyW(TextBuffer, TextBufferSize, InfoHelpText[0]);
    return TextBuffer;
}

// Gives the general information painter its heading and text under the two-argument signature the
// Popups table needs. CopyHelpText is passed as a function, not called, so TextBuffer is not
// touched on this line.
void PaintInformationPopup(HWND popup, HDC dc) {
    PaintInfoPopup(popup, dc, u"INFORMATION:", CopyHelpText);
}

// Starting values for the status record, as offset, size in bytes and value. {4, 4, 7} fills bytes
// 4 to 7 and the one-byte rows follow at 8 and 9, so no two of these overlap. The named rows start
// the record at profile 1 and detail level 2.
constexpr StatusSeed Seeds[] = {{20, 4, 0},
                                {4, 4, 7},
                                {9, 1, 0},
                                {8, 1, 0},
                                {ReadingStatus::SelectedProfile, 4, 1},
                                {ReadingStatus::DetailLevel, 4, 2}};

// Handlers a row leaves out keep the default of PageEntry: CardPage, for one, names neither a
// command nor a teardown. The designators must stay in the order in which PageEntry declares its
// members, or the row does not compile.
constexpr PageEntry Pages[] = {
    {.page = MainMenuPage, .painter = PaintMainMenuPage, .tap = OnMainMenuPageTap,
     .command = OnMainMenuPageCommand, .teardown = TearDownMainMenuPage},
    {.page = ProfilesPage, .painter = PaintProfilesPage, .tap = OnProfilesPageTap,
     .tapsUnderPopup = true, .command = OnProfilesPageCommand, .teardown = TearDownProfilesPage},
    {.page = ProfileSetupPage, .painter = PaintProfileSetupPage, .tap = OnProfileSetupPageTap,
     .tapsUnderPopup = true, .command = OnProfileSetupPageCommand},
    {.page = ThinkingPage, .painter = PaintThinkingPage, .tap = OnThinkingPageTap,
     .tapsUnderPopup = true, .command = OnThinkingPageCommand, .teardown = TearDownThinkingPage},
    {.page = PositionPage, .painter = PaintPositionPage, .tap = OnPositionPageTap,
     .teardown = TearDownPositionPage},
    {.page = CardPage, .painter = PaintCardPage, .tap = OnCardPageTap},
    {.page = ConclusionPage, .painter = PaintConclusionPage, .tap = OnConclusionPageTap,
     .tapsUnderPopup = true, .command = OnConclusionPageCommand,
     .teardown = TearDownConclusionPage},
};

// The pop-ups open over the lower part of the tall screens and fill the
// others: the Card Details from y 60, the information from y 80.
constexpr PopupEntry Popups[] = {
    {CardDetailsPopup, PaintCardDetailsPopup, {0, 60, 240, 320}, {0, 0, 240, 240}},
    {InformationPopup, PaintInformationPopup, {0, 80, 240, 320}, {0, 0, 240, 240}},
};

}  // namespace

// The counts come from sizeof, so a row added to Seeds, Pages or Popups is picked up without an
// edit here. IdButton2 serves as the pop-up OK, the "Start" action and the setup OK alike, so the
// id alone does not tell which was pressed.
const ShellParameters Parameters = {
    .className = u"Fatewick",
    .windowTitle = u"Fatewick Maxa",
    .iconId = 580,
    .acceleratorId = 580,
    .unsupportedScreenText =
        u"This screen is not supported.\n240x320, 240x240, 480x640, 480x480 screens are only "
        u"supported!",
    .registryKeyPath = u"Software\\tidewell\\Lumenfold\\Fatewick",
    .startupPauseMs = 0,
    .mainWindowProc = DefMainWindowProc,
    .hasPrefs = true,
    .profileDefaults = {{u"Nobody", u"", u"30", u"1", u"2005", u""}},
    .gameStatusSize = ReadingStatusRecordSize,
    .statusInitialisedOffset = ReadingStatus::Initialised,
    .statusSeeds = Seeds,
    .statusSeedCount = int(sizeof Seeds / sizeof Seeds[0]),
    .statusZeroFrom = 0,
    .statusZeroTo = 0,
    .selectedProfileOffset = ReadingStatus::SelectedProfile,
    .detailLevelOffset = ReadingStatus::DetailLevel,
    .sanitizeGameStatus = nullptr,
    .clearOffset = 0,
    .clearStride = 0,
    .clearSize = 0,
    .pages = Pages,
    .pageCount = int(sizeof Pages / sizeof Pages[0]),
    .popups = Popups,
    .popupCount = int(sizeof Popups / sizeof Popups[0]),
    .popupOkId = IdButton2,
    .popupShellCalls = false,
    .panelSmall = {578, 574, 576, 572},
    .panelLarge = {437, 575, 577, 573},
    .panelWideInLandscape = false,
    .tabStyle = TabBlueBand,
    .tabBanner = 0,
    .tabCorners = {564, 568, 565, 569},
    .profileTabWidth = 14,
    .headerRightFollowsHeaderX = false,
    .iconPairSmall = 555,
    .iconPairLarge = 556,
    .arrowSmall = 553,
    .arrowLarge = 554,
    .backSmall = 516,
    .backLarge = 517,
    .actionLabel = u"Start",
    .actionId = IdButton2,
    .actionInLandscape = true,
    .profilesAction = ShowThinkingPage,
    .setupOkId = IdButton2,
    .lastFieldLabel = u"Birth time:",
    .lastFieldHint = u"eg: 14:28",
    .setupBackground = SetupSolidBlue,
    .setupBitmap = 0,
    .setupSideBitmap = 0,
};

// Reads the record afresh on each call and keeps no copy, so a change made through
// detailLevelOffset, which names the same field, shows at the next call.
int DetailLevel() { return ReadRecordInt(GameStatusData, ReadingStatus::DetailLevel); }
// Stores the level as given, with no range check, and asks for no repaint; both are left to the
// caller.
void SetDetailLevel(int level) {
    WriteRecordInt(GameStatusData, ReadingStatus::DetailLevel, level);
}

}  // namespace fatewick
