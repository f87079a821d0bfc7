// The card view of the card page: the shown card and its partner, the
// relation between them, and the reversed and pair icons.
#include <array>

#include "cards.h"
#include "fatewick_texts.h"

namespace fatewick {

int ShownCard = 0;
int PartnerCard = 0;
int ShownReversed = 0;
int PairFound = 0;
LPCWSTR RelationText = u"";
LPCWSTR ReversedNoteText = u"";

const LPCWSTR ReversedNote =
    u"YOUR CARD IS REVERSED:\r\nA reversed card shows that a card's energy is present, but at a "
    u"lower level. For some reason that energy cannot express freely, normally or completely.\r\n";

namespace {
using K = RelationKind;
}  // namespace

// Shown card, partner card, kind and phrase, grouped by shown card.  The
// ace pairs share one phrase per partner ace.
const RelationEntry RelationTable[RelationEntryCount] = {
    {15, 43, K::AcePair,              3},  // Ace of Pentacles > Ace of Wands
    {15,  1, K::AcePair,              0},  // Ace of Pentacles > Ace of Cups
    {15, 29, K::AcePair,              2},  // Ace of Pentacles > Ace of Swords
    {18, 57, K::Opposing,             4},  // Four of Pentacles > The Fool
    {18, 60, K::Opposing,             5},  // Four of Pentacles > The Empress
    {18, 67, K::Opposing,             6},  // Four of Pentacles > Wheel Of Fortune
    {18, 69, K::Opposing,             7},  // Four of Pentacles > The Hanged Man
    {18, 61, K::Reinforcing,          8},  // Four of Pentacles > The Emperor
    {18, 64, K::Reinforcing,          9},  // Four of Pentacles > The Chariot
    {18, 30, K::Reinforcing,         10},  // Four of Pentacles > Two of Swords
    {18, 24, K::Reinforcing,         11},  // Four of Pentacles > Ten of Pentacles
    {19, 65, K::Opposing,            12},  // Five of Pentacles > Strength
    {19, 71, K::Opposing,            13},  // Five of Pentacles > Temperance
    {19, 76, K::Opposing,            14},  // Five of Pentacles > The Sun
    {19, 48, K::Opposing,            15},  // Five of Pentacles > Six of Wands
    {19, 21, K::Opposing,            16},  // Five of Pentacles > Seven of Pentacles
    {19, 73, K::Reinforcing,         17},  // Five of Pentacles > The Tower
    {19, 52, K::Reinforcing,         18},  // Five of Pentacles > Ten of Wands
    {19,  5, K::Reinforcing,         19},  // Five of Pentacles > Five of Cups
    {19, 31, K::Reinforcing,         20},  // Five of Pentacles > Three of Swords
    {20, 60, K::OpposingReinforcing,  21},  // Six of Pentacles > The Empress
    {20,  0, K::OpposingReinforcing,  22},  // Six of Pentacles > The World
    {20, 52, K::OpposingReinforcing,  23},  // Six of Pentacles > Ten of Wands
    {20, 19, K::OpposingReinforcing,  24},  // Six of Pentacles > Five of Pentacles
    {20, 21, K::OpposingReinforcing,  25},  // Six of Pentacles > Seven of Pentacles
    {20, 24, K::OpposingReinforcing,  26},  // Six of Pentacles > Ten of Pentacles
    {21, 67, K::Opposing,            27},  // Seven of Pentacles > Wheel Of Fortune
    {21, 50, K::Opposing,            28},  // Seven of Pentacles > Eight of Wands
    {21, 19, K::Opposing,            29},  // Seven of Pentacles > Five of Pentacles
    {21, 60, K::Reinforcing,         30},  // Seven of Pentacles > The Empress
    {21, 68, K::Reinforcing,         31},  // Seven of Pentacles > Justice
    {21, 77, K::Reinforcing,         32},  // Seven of Pentacles > Judgement
    {21, 32, K::Reinforcing,         33},  // Seven of Pentacles > Four of Swords
    {22,  4, K::Opposing,            34},  // Eight of Pentacles > Four of Cups
    {22,  7, K::Opposing,            35},  // Eight of Pentacles > Seven of Cups
    {22, 58, K::Reinforcing,         36},  // Eight of Pentacles > The Magician
    {22, 62, K::Reinforcing,         37},  // Eight of Pentacles > The Hierophant
    {22, 51, K::Reinforcing,         38},  // Eight of Pentacles > Nine of Wands
    {23, 60, K::Opposing,            39},  // Nine of Pentacles > The Empress
    {23,  7, K::Opposing,            40},  // Nine of Pentacles > Seven of Cups
    {23, 17, K::Opposing,            41},  // Nine of Pentacles > Three of Pentacles
    {23, 64, K::Reinforcing,         42},  // Nine of Pentacles > The Chariot
    {23, 35, K::Reinforcing,         43},  // Nine of Pentacles > Seven of Swords
    {24, 44, K::Opposing,            44},  // Ten of Pentacles > Two of Wands
    {24, 45, K::Opposing,            45},  // Ten of Pentacles > Three of Wands
    {24, 19, K::Opposing,            46},  // Ten of Pentacles > Five of Pentacles
    {24, 60, K::Reinforcing,         47},  // Ten of Pentacles > The Empress
    {24, 62, K::Reinforcing,         48},  // Ten of Pentacles > The Hierophant
    {24, 63, K::Reinforcing,         49},  // Ten of Pentacles > The Lovers
    {24,  0, K::Reinforcing,         50},  // Ten of Pentacles > The World
    {24, 18, K::Reinforcing,         51},  // Ten of Pentacles > Four of Pentacles
    {29,  1, K::AcePair,              0},  // Ace of Swords > Ace of Cups
    {29, 43, K::AcePair,              3},  // Ace of Swords > Ace of Wands
    {29, 15, K::AcePair,              1},  // Ace of Swords > Ace of Pentacles
    {32, 72, K::Opposing,            52},  // Four of Swords > The Devil
    {32, 52, K::Opposing,            53},  // Four of Swords > Ten of Wands
    {32,  4, K::Opposing,            54},  // Four of Swords > Four of Cups
    {32, 34, K::Opposing,            55},  // Four of Swords > Six of Swords
    {32, 36, K::Opposing,            56},  // Four of Swords > Eight of Swords
    {32,  3, K::Reinforcing,         57},  // Four of Swords > Three of Cups
    {32, 16, K::Reinforcing,         58},  // Four of Swords > Two of Pentacles
    {33, 71, K::Opposing,            59},  // Five of Swords > Temperance
    {33,  0, K::Opposing,            60},  // Five of Swords > The World
    {33,  2, K::Opposing,            61},  // Five of Swords > Two of Cups
    {33, 16, K::Opposing,            62},  // Five of Swords > Two of Pentacles
    {33, 17, K::Opposing,            63},  // Five of Swords > Three of Pentacles
    {33, 49, K::Reinforcing,         64},  // Five of Swords > Seven of Wands
    {33, 52, K::Reinforcing,         65},  // Five of Swords > Ten of Wands
    {34, 73, K::Opposing,            66},  // Six of Swords > The Tower
    {34,  5, K::Opposing,            67},  // Six of Swords > Five of Cups
    {34, 38, K::Opposing,            68},  // Six of Swords > Ten of Swords
    {34, 19, K::Opposing,            69},  // Six of Swords > Five of Pentacles
    {34, 64, K::Reinforcing,         70},  // Six of Swords > The Chariot
    {34, 76, K::Reinforcing,         71},  // Six of Swords > The Sun
    {34,  9, K::Reinforcing,         72},  // Six of Swords > Nine of Cups
    {35, 59, K::Opposing,            73},  // Seven of Swords > The High Priestess
    {35, 69, K::Opposing,            74},  // Seven of Swords > The Hanged Man
    {35, 17, K::Opposing,            75},  // Seven of Swords > Three of Pentacles
    {35, 47, K::Reinforcing,         76},  // Seven of Swords > Five of Wands
    {35, 51, K::Reinforcing,         77},  // Seven of Swords > Nine of Wands
    {35, 33, K::Reinforcing,         78},  // Seven of Swords > Five of Swords
    {36, 59, K::Opposing,            79},  // Eight of Swords > The High Priestess
    {36, 32, K::Opposing,            80},  // Eight of Swords > Four of Swords
    {36, 21, K::Opposing,            81},  // Eight of Swords > Seven of Pentacles
    {36, 58, K::Reinforcing,         82},  // Eight of Swords > The Magician
    {36, 67, K::Reinforcing,         83},  // Eight of Swords > Wheel Of Fortune
    {36, 70, K::Reinforcing,         84},  // Eight of Swords > Death
    {36,  8, K::Reinforcing,         85},  // Eight of Swords > Eight of Cups
    {37,  3, K::Opposing,            86},  // Nine of Swords > Three of Cups
    {37,  6, K::Opposing,            87},  // Nine of Swords > Six of Cups
    {37,  8, K::Opposing,            88},  // Nine of Swords > Eight of Cups
    {37, 65, K::Reinforcing,         89},  // Nine of Swords > Strength
    {37, 49, K::Reinforcing,         90},  // Nine of Swords > Seven of Wands
    {37, 30, K::Reinforcing,         91},  // Nine of Swords > Two of Swords
    {37, 22, K::Reinforcing,         92},  // Nine of Swords > Eight of Pentacles
    {38, 57, K::Opposing,            93},  // Ten of Swords > The Fool
    {38, 69, K::Opposing,            94},  // Ten of Swords > The Hanged Man
    {38, 46, K::Opposing,            95},  // Ten of Swords > Four of Wands
    {38, 32, K::Opposing,            96},  // Ten of Swords > Four of Swords
    {38, 35, K::Opposing,            97},  // Ten of Swords > Seven of Swords
    {38, 68, K::Reinforcing,         98},  // Ten of Swords > Justice
    {38, 47, K::Reinforcing,         99},  // Ten of Swords > Five of Wands
    {38, 34, K::Reinforcing,        100},  // Ten of Swords > Six of Swords
    {38, 37, K::Reinforcing,        101},  // Ten of Swords > Nine of Swords
    {38, 19, K::Reinforcing,        102},  // Ten of Swords > Five of Pentacles
    {57, 62, K::Opposing,           103},  // The Fool > The Hierophant
    {57, 70, K::Opposing,           104},  // The Fool > Death
    {57, 72, K::Opposing,           105},  // The Fool > The Devil
    {57, 30, K::Opposing,           106},  // The Fool > Two of Swords
    {57, 18, K::Opposing,           107},  // The Fool > Four of Pentacles
    {57, 69, K::Reinforcing,        108},  // The Fool > The Hanged Man
    {57, 74, K::Reinforcing,        109},  // The Fool > The Star
    {57, 77, K::Reinforcing,        110},  // The Fool > Judgement
    {57, 45, K::Reinforcing,        111},  // The Fool > Three of Wands
    {58, 59, K::Opposing,           112},  // The Magician > The High Priestess
    {58, 69, K::Opposing,           113},  // The Magician > The Hanged Man
    {58,  7, K::Opposing,           114},  // The Magician > Seven of Cups
    {58, 32, K::Opposing,           115},  // The Magician > Four of Swords
    {58, 36, K::Opposing,           116},  // The Magician > Eight of Swords
    {58, 64, K::Reinforcing,        117},  // The Magician > The Chariot
    {58, 44, K::Reinforcing,        118},  // The Magician > Two of Wands
    {58, 50, K::Reinforcing,        119},  // The Magician > Eight of Wands
    {58, 22, K::Reinforcing,        120},  // The Magician > Eight of Pentacles
    {59, 58, K::Opposing,           121},  // The High Priestess > The Magician
    {59, 44, K::Opposing,           122},  // The High Priestess > Two of Wands
    {59, 49, K::Opposing,           123},  // The High Priestess > Seven of Wands
    {59, 50, K::Opposing,           124},  // The High Priestess > Eight of Wands
    {59, 66, K::Reinforcing,        125},  // The High Priestess > The Hermit
    {59, 69, K::Reinforcing,        126},  // The High Priestess > The Hanged Man
    {59, 32, K::Reinforcing,        127},  // The High Priestess > Four of Swords
    {60, 61, K::Opposing,           128},  // The Empress > The Emperor
    {60, 70, K::Opposing,           129},  // The Empress > Death
    {60, 18, K::Opposing,           130},  // The Empress > Four of Pentacles
    {60, 23, K::Opposing,           131},  // The Empress > Nine of Pentacles
    {60, 63, K::Reinforcing,        132},  // The Empress > The Lovers
    {60, 74, K::Reinforcing,        133},  // The Empress > The Star
    {60,  9, K::Reinforcing,        134},  // The Empress > Nine of Cups
    {60, 21, K::Reinforcing,        135},  // The Empress > Seven of Pentacles
    {60, 24, K::Reinforcing,        136},  // The Empress > Ten of Pentacles
    {61, 60, K::Opposing,           137},  // The Emperor > The Empress
    {61,  7, K::Opposing,           138},  // The Emperor > Seven of Cups
    {61, 33, K::Opposing,           139},  // The Emperor > Five of Swords
    {61, 62, K::Reinforcing,        140},  // The Emperor > The Hierophant
    {61, 68, K::Reinforcing,        141},  // The Emperor > Justice
    {61, 44, K::Reinforcing,        142},  // The Emperor > Two of Wands
    {61, 45, K::Reinforcing,        143},  // The Emperor > Three of Wands
    {61, 18, K::Reinforcing,        144},  // The Emperor > Four of Pentacles
    {62, 57, K::Opposing,           145},  // The Hierophant > The Fool
    {62, 63, K::Opposing,           146},  // The Hierophant > The Lovers
    {62, 35, K::Opposing,           147},  // The Hierophant > Seven of Swords
    {62, 16, K::Opposing,           148},  // The Hierophant > Two of Pentacles
    {62, 61, K::Reinforcing,        149},  // The Hierophant > The Emperor
    {62,  3, K::Reinforcing,        150},  // The Hierophant > Three of Cups
    {62, 17, K::Reinforcing,        151},  // The Hierophant > Three of Pentacles
    {62, 22, K::Reinforcing,        152},  // The Hierophant > Eight of Pentacles
    {62, 24, K::Reinforcing,        153},  // The Hierophant > Ten of Pentacles
    {63, 62, K::Opposing,           154},  // The Lovers > The Hierophant
    {63, 66, K::Opposing,           155},  // The Lovers > The Hermit
    {63,  5, K::Opposing,           156},  // The Lovers > Five of Cups
    {63, 31, K::Opposing,           157},  // The Lovers > Three of Swords
    {63, 60, K::Reinforcing,        158},  // The Lovers > The Empress
    {63,  2, K::Reinforcing,        159},  // The Lovers > Two of Cups
    {63,  9, K::Reinforcing,        160},  // The Lovers > Nine of Cups
    {63, 10, K::Reinforcing,        161},  // The Lovers > Ten of Cups
    {63, 24, K::Reinforcing,        162},  // The Lovers > Ten of Pentacles
    {64, 65, K::Opposing,           163},  // The Chariot > Strength
    {64, 69, K::Opposing,           164},  // The Chariot > The Hanged Man
    {64, 73, K::Opposing,           165},  // The Chariot > The Tower
    {64, 36, K::Opposing,           166},  // The Chariot > Eight of Swords
    {64, 38, K::Opposing,           167},  // The Chariot > Ten of Swords
    {64, 58, K::Reinforcing,        168},  // The Chariot > The Magician
    {64, 44, K::Reinforcing,        169},  // The Chariot > Two of Wands
    {64, 48, K::Reinforcing,        170},  // The Chariot > Six of Wands
    {64, 18, K::Reinforcing,        171},  // The Chariot > Four of Pentacles
    {64, 23, K::Reinforcing,        172},  // The Chariot > Nine of Pentacles
    {65, 64, K::Opposing,           173},  // Strength > The Chariot
    {65,  8, K::Opposing,           174},  // Strength > Eight of Cups
    {65, 34, K::Opposing,           175},  // Strength > Six of Swords
    {65, 19, K::Opposing,           176},  // Strength > Five of Pentacles
    {65, 69, K::Reinforcing,        177},  // Strength > The Hanged Man
    {65, 51, K::Reinforcing,        178},  // Strength > Nine of Wands
    {66, 63, K::Opposing,           179},  // The Hermit > The Lovers
    {66,  0, K::Opposing,           180},  // The Hermit > The World
    {66,  2, K::Opposing,           181},  // The Hermit > Two of Cups
    {66,  3, K::Opposing,           182},  // The Hermit > Three of Cups
    {66,  9, K::Opposing,           183},  // The Hermit > Nine of Cups
    {66, 59, K::Reinforcing,        184},  // The Hermit > The High Priestess
    {66,  4, K::Reinforcing,        185},  // The Hermit > Four of Cups
    {66,  8, K::Reinforcing,        186},  // The Hermit > Eight of Cups
    {66, 32, K::Reinforcing,        187},  // The Hermit > Four of Swords
    {66, 35, K::Reinforcing,        188},  // The Hermit > Seven of Swords
    {67, 30, K::Opposing,           189},  // Wheel Of Fortune > Two of Swords
    {67, 32, K::Opposing,           190},  // Wheel Of Fortune > Four of Swords
    {67, 18, K::Opposing,           191},  // Wheel Of Fortune > Four of Pentacles
    {67, 21, K::Opposing,           192},  // Wheel Of Fortune > Seven of Pentacles
    {67, 50, K::Reinforcing,        193},  // Wheel Of Fortune > Eight of Wands
    {68, 30, K::Opposing,           194},  // Justice > Two of Swords
    {68, 33, K::Opposing,           195},  // Justice > Five of Swords
    {68, 35, K::Opposing,           196},  // Justice > Seven of Swords
    {68, 61, K::Reinforcing,        197},  // Justice > The Emperor
    {68, 77, K::Reinforcing,        198},  // Justice > Judgement
    {68, 52, K::Reinforcing,        199},  // Justice > Ten of Wands
    {68, 37, K::Reinforcing,        200},  // Justice > Nine of Swords
    {68, 21, K::Reinforcing,        201},  // Justice > Seven of Pentacles
    {69, 58, K::Opposing,           202},  // The Hanged Man > The Magician
    {69, 64, K::Opposing,           203},  // The Hanged Man > The Chariot
    {69, 49, K::Opposing,           204},  // The Hanged Man > Seven of Wands
    {69, 52, K::Opposing,           205},  // The Hanged Man > Ten of Wands
    {69, 18, K::Opposing,           206},  // The Hanged Man > Four of Pentacles
    {69, 57, K::Reinforcing,        207},  // The Hanged Man > The Fool
    {69, 59, K::Reinforcing,        208},  // The Hanged Man > The High Priestess
    {69, 65, K::Reinforcing,        209},  // The Hanged Man > Strength
    {69, 32, K::Reinforcing,        210},  // The Hanged Man > Four of Swords
    {69, 38, K::Reinforcing,        211},  // The Hanged Man > Ten of Swords
    {70, 57, K::Opposing,           212},  // Death > The Fool
    {70, 60, K::Opposing,           213},  // Death > The Empress
    {70, 77, K::Opposing,           214},  // Death > Judgement
    {70, 73, K::Reinforcing,        215},  // Death > The Tower
    {70, 50, K::Reinforcing,        216},  // Death > Eight of Wands
    {70,  5, K::Reinforcing,        217},  // Death > Five of Cups
    {70,  8, K::Reinforcing,        218},  // Death > Eight of Cups
    {71, 73, K::Opposing,           219},  // Temperance > The Tower
    {71, 47, K::Opposing,           220},  // Temperance > Five of Wands
    {71,  7, K::Opposing,           221},  // Temperance > Seven of Cups
    {71, 33, K::Opposing,           222},  // Temperance > Five of Swords
    {71, 19, K::Opposing,           223},  // Temperance > Five of Pentacles
    {71,  0, K::Reinforcing,        224},  // Temperance > The World
    {71,  2, K::Reinforcing,        225},  // Temperance > Two of Cups
    {71,  3, K::Reinforcing,        226},  // Temperance > Three of Cups
    {71, 16, K::Reinforcing,        227},  // Temperance > Two of Pentacles
    {71, 17, K::Reinforcing,        228},  // Temperance > Three of Pentacles
    {72, 57, K::Opposing,           229},  // The Devil > The Fool
    {72, 74, K::Opposing,           230},  // The Devil > The Star
    {72, 46, K::Opposing,           231},  // The Devil > Four of Wands
    {72,  6, K::Opposing,           232},  // The Devil > Six of Cups
    {72, 10, K::Opposing,           233},  // The Devil > Ten of Cups
    {72,  7, K::Reinforcing,        234},  // The Devil > Seven of Cups
    {72, 37, K::Reinforcing,        235},  // The Devil > Nine of Swords
    {73, 64, K::Opposing,           236},  // The Tower > The Chariot
    {73, 71, K::Opposing,           237},  // The Tower > Temperance
    {73, 74, K::Opposing,           238},  // The Tower > The Star
    {73, 48, K::Opposing,           239},  // The Tower > Six of Wands
    {73, 10, K::Opposing,           240},  // The Tower > Ten of Cups
    {73, 70, K::Reinforcing,        241},  // The Tower > Death
    {73, 76, K::Reinforcing,        242},  // The Tower > The Sun
    {73, 19, K::Reinforcing,        243},  // The Tower > Five of Pentacles
    {74, 72, K::Opposing,           244},  // The Star > The Devil
    {74, 73, K::Opposing,           245},  // The Star > The Tower
    {74, 75, K::Opposing,           246},  // The Star > The Moon
    {74, 30, K::Opposing,           247},  // The Star > Two of Swords
    {74, 37, K::Opposing,           248},  // The Star > Nine of Swords
    {74, 57, K::Reinforcing,        249},  // The Star > The Fool
    {74, 60, K::Reinforcing,        250},  // The Star > The Empress
    {74,  6, K::Reinforcing,        251},  // The Star > Six of Cups
    {74, 10, K::Reinforcing,        252},  // The Star > Ten of Cups
    {75, 74, K::Opposing,           253},  // The Moon > The Star
    {75, 76, K::Opposing,           254},  // The Moon > The Sun
    {75,  7, K::Reinforcing,        255},  // The Moon > Seven of Cups
    {75, 30, K::Reinforcing,        256},  // The Moon > Two of Swords
    {75, 36, K::Reinforcing,        257},  // The Moon > Eight of Swords
    {76, 75, K::Opposing,           258},  // The Sun > The Moon
    {76,  8, K::Opposing,           259},  // The Sun > Eight of Cups
    {76, 34, K::Opposing,           260},  // The Sun > Six of Swords
    {76, 19, K::Opposing,           261},  // The Sun > Five of Pentacles
    {76, 73, K::Reinforcing,        262},  // The Sun > The Tower
    {76,  0, K::Reinforcing,        263},  // The Sun > The World
    {76, 44, K::Reinforcing,        264},  // The Sun > Two of Wands
    {76, 48, K::Reinforcing,        265},  // The Sun > Six of Wands
    {77, 70, K::Opposing,           266},  // Judgement > Death
    {77,  5, K::Opposing,           267},  // Judgement > Five of Cups
    {77, 37, K::Opposing,           268},  // Judgement > Nine of Swords
    {77, 57, K::Reinforcing,        269},  // Judgement > The Fool
    {77, 68, K::Reinforcing,        270},  // Judgement > Justice
    {77, 21, K::Reinforcing,        271},  // Judgement > Seven of Pentacles
    { 0, 66, K::Opposing,           272},  // The World > The Hermit
    { 0,  4, K::Opposing,           273},  // The World > Four of Cups
    { 0, 47, K::Opposing,           274},  // The World > Five of Wands
    { 0, 71, K::Reinforcing,        275},  // The World > Temperance
    { 0, 76, K::Reinforcing,        276},  // The World > The Sun
    { 0,  9, K::Reinforcing,        277},  // The World > Nine of Cups
    { 0, 10, K::Reinforcing,        278},  // The World > Ten of Cups
    { 0, 24, K::Reinforcing,        279},  // The World > Ten of Pentacles
};

namespace {

constexpr int PartnerPositions[PositionCount] = {2, 1, 5, 6, 3, 4, 8, 7, 0, 5};

const std::array<std::u16string, RelationEntryCount>& RelationTexts() {
    static const std::array<std::u16string, RelationEntryCount> texts = [] {
        std::array<std::u16string, RelationEntryCount> all;
        for (int i = 0; i < RelationEntryCount; ++i) {
            const RelationEntry& entry = RelationTable[i];
            const int phrase = entry.phrase;
            all[i] = std::u16string(RelationHeading(entry.kind)) +
                     RelationPartnerName(entry.partner, entry.kind) + u": " +
                     (phrase >= 0 && phrase < RelationKeywordTextCount ? RelationKeywordText[phrase]
                                                                       : u"");
        }
        return all;
    }();
    return texts;
}

constexpr ModeBitmap ReversedIcon = {546, 547, 36, 28};
constexpr ModeBitmap PairIcon = {544, 545, 36, 28};

}  // namespace

int PartnerPosition(int position) {
    return position >= 1 && position <= PositionCount ? PartnerPositions[position - 1] : 0;
}

LPCWSTR RelationHeading(RelationKind kind) {
    switch (kind) {
    case RelationKind::Reinforcing:
        return u"\r\n\r\nThere is a REINFORCING CARD with:\r\n";
    case RelationKind::Opposing:
        return u"\r\n\r\nThere is an OPPOSING CARD with:\r\n";
    case RelationKind::OpposingReinforcing:
        return u"\r\n\r\nThere is an OPPOSING & REINFORCING CARD:\r\n";
    case RelationKind::AcePair:
        return u"\r\n\r\nThere is an ACE-ACE PAIR with:\r\n";
    }
    return u"";
}

std::u16string RelationPartnerName(int card, RelationKind kind) {
    std::u16string name = CardName(card);
    if (card == 0 || card >= 57) {
        // Readers name the major cards without the article, and "Wheel of Fortune".
        if (name.starts_with(u"The ")) name.erase(0, 4);
        if (name == u"Wheel Of Fortune") name = u"Wheel of Fortune";
    } else if (kind == RelationKind::OpposingReinforcing) {
        const size_t of = name.find(u" of ");
        if (of != std::u16string::npos) name.erase(of, 3);
    }
    return name;
}

LPCWSTR RelationEntryText(int entry) {
    if (entry < 0 || entry >= RelationEntryCount) return u"";
    return RelationTexts()[entry].c_str();
}

void FindCardRelation() {
    for (int i = 0; i < RelationEntryCount; ++i)
        if (RelationTable[i].shown == ShownCard && RelationTable[i].partner == PartnerCard)
            RelationText = RelationEntryText(i);
}

void DrawCardView(HDC dc) {
    const int position = CurrentPosition;
    if (position >= 1 && position <= PositionCount) {
        ShownCard = DrawnCards[position - 1];
        ShownReversed = ReversedFlags[position - 1];
        const int partner = PartnerPosition(position);
        PartnerCard = partner != 0 ? DrawnCards[partner - 1] : 0;
    }
    const bool drawable = SupportedMode();
    const int shift = PageLayout.LandscapeShift, top = PageLayout.HeaderY;
    const int iconX = PageLayout.NextX, iconY = PageLayout.NextY;

    if (drawable && ShownReversed == 1)
        DrawModeBitmap(dc, ReversedIcon, iconX, iconY, false);

    CreatePageFont(u"Tahoma", 15, 900);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    if (drawable) {
        const bool tall = IsTallMode();
        DrawFilledRect(dc, 255, 255, 140, shift + 124, top, shift + 235, top + (tall ? 212 : 166));
    }
    DrawCardContent(dc);
    SelectObject(dc, previous);

    PairFound = 0;
    ReversedNoteText = u"";
    RelationText = u"";
    if (position != 9) FindCardRelation();
    PairFound = RelationText[0] != 0 ? 1 : 0;

    if (drawable && PairFound != 0)
        DrawModeBitmap(dc, PairIcon, iconX + 36, iconY, true);
}

}  // namespace fatewick
