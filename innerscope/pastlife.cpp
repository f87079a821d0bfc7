// The past-life reading of a birth date: a fixed chain of letter and number
// tables gives the sex, a region, a year, a profession, a profile and a
// lesson, set into one sentence frame.
#include "games.h"
#include "innerscope_texts.h"

namespace innerscope {
namespace {

// By year mod 100: M..S mark the leap years, T..Z the common ones.
const char YearLetters[] =
    "ZYXWOTZYQVUTSXWVNZYXPQTZRWVUMYXWOTZYQVUTSXWVNZYXPUTZRWVUMYXWOTZYQVUTSXWVNZYXPUTZRWVUMYXWOTZYQVUTSXWV";
// Twelve rows of seven letters, row m for month m.
const char MaleRows[] =
    "VTWZXYURPSOMNQYWZVTUXOMPSQRNWUXTYZVMRNQOPSUZVYWXTRPSOMNQTYUXVWZPNQMRSOYWZVTUXNSORPQM";
const char FemaleRows[] =
    "OMPSQRNYWZVTUXSQMPNORUZVYWXTQORNSMPZXTWUVYOMPSQRNXVYUZTWNSORPQMVTWZXYUSQMPNORTYUXVWZ";
// The profession's code letter by month.
const char MaleCodes[] = "CDBADCABBACD";
const char FemaleCodes[] = "ACDBCABDDBCA";

// The region code by sex, position and day: a day below the first threshold
// takes the first code, and so on; at or above the last, the last code.
struct RegionBand {
    int thresholds[5];
    int thresholdCount;
    int codes[6];
};
const RegionBand MaleBands[7] = {
    {{3, 10, 17, 24, 31}, 5, {5, 46, 37, 48, 65, 6}},
    {{8, 15, 22, 29}, 4, {28, 58, 10, 38, 11}},
    {{4, 11, 18, 25}, 4, {29, 53, 30, 69, 1}},
    {{7, 14, 21, 28}, 4, {74, 4, 47, 20, 26}},
    {{5, 12, 19, 26}, 4, {23, 21, 44, 16, 43}},
    {{6, 13, 20, 27}, 4, {34, 27, 14, 41, 50}},
    {{2, 9, 16, 23, 30}, 5, {73, 63, 66, 54, 61, 72}},
};
const RegionBand FemaleBands[7] = {
    {{3, 10, 17, 24, 31}, 5, {22, 17, 36, 59, 51, 9}},
    {{8, 15, 22, 29}, 4, {40, 2, 64, 56, 35}},
    {{4, 11, 18, 25}, 4, {19, 67, 13, 32, 31}},
    {{7, 14, 21, 28}, 4, {15, 49, 12, 39, 33}},
    {{5, 12, 19, 26}, 4, {42, 60, 24, 3, 52}},
    {{6, 13, 20, 27}, 4, {18, 25, 57, 45, 62}},
    {{2, 9, 16, 23, 30}, 5, {8, 55, 70, 68, 71, 7}},
};
// The region of a year whose letter no row holds (position 8): the last name.
constexpr int UnplacedRegion = 74;

const LPCWSTR Regions[73] = {
    u"Alaska", u"Yukon", u"North Canada", u"Ontario", u"Quebeck", u"Labrador", u"Newfoundland",
    u"Greenland", u"USA North-West", u"USA South-West", u"USA North-Center", u"USA South-Center",
    u"USA North-East", u"USA South-East", u"Arktik", u"Scotland", u"Northern England",
    u"Central England", u"Southern England", u"Wales", u"Ireland", u"North Europe", u"France",
    u"Spain", u"Portugal", u"Austria", u"Germany", u"Ukraine", u"Italy", u"Turkey", u"West Russia",
    u"Siberia", u"Center Russia", u"Greece", u"Iran", u"Saudi Arabia", u"Poland", u"Hungary",
    u"Jugoslavia", u"Romania", u"Bulgaria", u"Izrael", u"Tibet", u"Burma", u"Tailand",
    u"South China", u"Mongolia", u"North China", u"Korea", u"North Japan", u"South Japan",
    u"Sumatra", u"Borneo", u"Filippines", u"New Guinea", u"North Australia", u"West Australia",
    u"East Australia", u"South Australia", u"North New Zealand", u"South New Zealand", u"Oceania",
    u"North India", u"Central India", u"South India", u"Egypt", u"North Afrika", u"West Afrika",
    u"Central Afrika", u"South Afrika", u"Mexico", u"Cyprus", u"North of Latin America",
};
const LPCWSTR OtherRegion = u"South of Latin America";

// By year letter M..Z (Z also for any other): twelve groups of four digits,
// group m - 1 for month m.
const char* const YearDigits[14] = {
    "185014001125102507000700180014751800130011751100",  // M
    "092518750425185017501350080006750825182515250875",  // N
    "172516750875070013251825177508001075165009001625",  // O
    "145005001800100008000550165017001325072511001550",  // P
    "100014500950042517001525135011001625122517251025",  // Q
    "097513751200127504500825137513500700092509250725",  // R
    "122506251250142509251150147507501300157506001125",  // S
    "117514001825127517500975185011501600187515251850",  // T
    "090009000775105013751675107515000825072510251500",  // U
    "122507501825140011501325167512751475160009501200",  // V
    "057516750775047517001450085017251775102517750400",  // W
    "180015751425157515501200160012001300037507751250",  // X
    "107512501000165009501825155014250800175010750875",  // Y
    "097505251175085015751125177513500700065013501050",  // Z and any other
};

// By code letter A..D and position 1..7; anything else is the last entry.
const LPCWSTR Professions[4][7] = {
    {u"digger, undertaker", u"philosopher, thinker", u"designer, engineering, craftsman",
     u"chemist, alchemist, poison manufacturer", u"seaman, cook, carpenter",
     u"jeweler, watch-maker", u"medic, surgeon, herbalist"},
    {u"builder of roads, bridges, docks", u"map maker, astrologer, astronomer",
     u"handicraftsman, mechanic", u"warrior, hunter, fisherman, executor of sacrifices",
     u"artist, magician, fortune teller", u"sailor, shoemaker",
     u"builder of houses, temples, cathedrals"},
    {u"shepherd, horseman, forester", u"leader, major, captain",
     u"librarian, priest, keeper of tribal relics or possibly an Etruscan Trouser Press Salesman",
     u"entertainer, musician, poet, temple-dancer", u"seaman, dealer, businessman, broker",
     u"monk, bee-keeper, lone gunman", u"writer, dramatist, organizer of rituals"},
    {u"trainer, holder of the fine animals, birds, insects",
     u"preacher, publisher, scribbler of ancient inscriptions", u"farmer, weaver, tailor",
     u"dramatist, director, musician, bard", u"banker, usurer, moneylender, judge",
     u"teacher, mathematician, geologist", u"dancer, singer, actor"},
};

}  // namespace

PastLife FindPastLife(int day, int month, int year) {
    PastLife life{};
    if (month < 1 || month > 12) month = 1;
    if (day < 1 || day > 31) day = 1;
    int y = ((year % 100) + 100) % 100;
    bool leap = y % 4 == 0;
    life.male = (month % 2 == 1) != leap;
    char letter = YearLetters[y];
    const char* row = (life.male ? MaleRows : FemaleRows) + 7 * (month - 1);
    life.position = 8;
    for (int i = 0; i < 7; ++i) {
        if (row[i] == letter) {
            life.position = i + 1;
            break;
        }
    }
    if (life.position <= 7) {
        const RegionBand& band = (life.male ? MaleBands : FemaleBands)[life.position - 1];
        int k = 0;
        while (k < band.thresholdCount && day >= band.thresholds[k]) ++k;
        life.region = band.codes[k];
    } else {
        life.region = UnplacedRegion;
    }
    life.regionName = life.region >= 1 && life.region <= 73 ? Regions[life.region - 1] : OtherRegion;

    char code = (life.male ? MaleCodes : FemaleCodes)[month - 1];
    life.profession = life.position <= 7 ? Professions[code - 'A'][life.position - 1]
                                         : Professions[3][6];

    int digitsRow = letter >= 'M' && letter <= 'Z' ? letter - 'M' : 13;
    const char* group = YearDigits[digitsRow] + 4 * (month - 1);
    life.year[0] = u'1';
    for (int i = 1; i < 4; ++i) life.year[i] = char16_t(group[i]);
    life.year[4] = 0;

    int parity = life.region % 2;
    int band = day <= 11 ? 0 : day <= 21 ? 1 : 2;
    life.profile = PastLifeProfileText[(life.position - 1) * 2 + parity];
    life.lesson = PastLifeLessonText[(life.position - 1) * 3 + band];
    return life;
}

LPCWSTR BuildPastLifeText() {
    if (AnalysisKind != PastLifeAnalysis) return TextBuffer;
    PastLife life = FindPastLife(ChosenDay + 1, ChosenMonth + 1, FirstListYear - ChosenYearIndex);
    TextBuffer[0] = 0;
    const LPCWSTR parts[] = {
        u"\r\nYOUR PAST LIFE:\r\n",
        u"\r\nI don't know how you feel about it, but you were ",
        life.male ? u"male" : u"female",
        u" in your last earthly incarnation.\r\n",
        u"You were born somewhere around territory of modern ",
        life.regionName,
        u" approximately on ",
        life.year,
        u".\r\n",
        u"Your profession was ",
        life.profession,
        u".\r\n",
        u"\r\nYour brief psychological profile in that past life:\r\n",
        life.profile,
        u"\r\n",
        u"\r\nLesson, that your last past life brought to present:\r\n",
        life.lesson,
        u"\r\n",
        u"\r\nNow you remember?",
    };
    for (LPCWSTR part : parts) AppendText(TextBuffer, part);
    return TextBuffer;
}

}  // namespace innerscope
