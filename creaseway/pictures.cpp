// The answer pictures: the answer area of the questionnaire page with the
// current question's picture, its None button and a tick on every place the
// selected profile has chosen.  The painter also stores where the picture
// and the None button stand, for the hit tests of the next tap.
#include "creaseway.h"

#include <algorithm>

namespace creaseway {

int PictureOriginX = 10;
int PictureOriginY = 57;
int NoneButtonX = 0;
int NoneButtonY = 0;

// Picture, width, None button (offset from the origin), and the ticks (half
// logical units from the origin) of each answer or mark in order.  C1 q1's
// None button stands in the free quarter of its picture.
const AnswerPicture AnswerPictures[QuestionCount] = {
    {479, 220, false, 0, 0, {{3, 30}, {57, 25}, {3, 75}, {54, 72}}},  // A1 q1
    {492, 240, false, 0, 0, {{7, 16}, {56, 18}, {91, 23}, {12, 76}, {53, 79}, {99, 76}}},  // A1 q2
    {494, 220, true, 78, 90, {{4, 25}, {67, 24}, {12, 75}, {76, 76}}},  // A1 q3
    {495, 220, true, 80, 96, {{10, 29}, {67, 30}, {7, 84}, {71, 79}}},  // A1 q4
    {496, 220, true, 77, 99, {{20, 28}, {75, 26}, {12, 83}, {75, 77}}},  // A1 q5
    {493, 220, true, 78, 30, {{0, 59}, {68, 51}}},  // A1 q6
    {500, 220, false, 0, 0, {{78, 16}, {83, 25}, {83, 35}, {84, 42}, {78, 48}, {62, 53}}},  // A2 q1
    {501, 220, false, 0, 0, {{5, 50}, {0, 59}, {3, 70}, {7, 79}}},  // A2 q2
    {502, 220, false, 0, 0, {{17, 55}, {60, 63}}},  // A2 q3
    {503, 220, false, 0, 0, {{17, 32}, {73, 31}, {22, 84}, {72, 85}}},  // A2 q4
    {504, 220, true, 74, 96, {{18, 24}, {74, 25}, {20, 77}, {71, 77}}},  // A2 q5
    {505, 220, false, 0, 0, {{24, 20}, {78, 28}, {21, 80}}},  // A3 q1
    {506, 220, false, 0, 0, {{21, 89}, {32, 93}, {45, 93}}},  // A3 q2
    {507, 220, false, 0, 0, {{11, 61}, {66, 61}}},  // A3 q3
    {508, 220, true, 76, 81, {{17, 22}, {71, 30}, {15, 84}, {72, 85}}},  // A3 q4
    {509, 220, false, 0, 0, {{10, 79}, {15, 93}, {28, 93}, {41, 90}, {23, 63}}},  // A4 q1
    {510, 220, false, 0, 0, {{9, 18}, {71, 15}, {20, 76}}},  // A4 q2
    {511, 240, true, 186, 0, {{9, 25}, {46, 32}, {88, 26}, {11, 79}, {48, 82}, {90, 83}}},  // A4 q3
    {512, 220, true, 78, 85, {{15, 32}, {71, 31}, {12, 79}, {69, 74}}},  // A4 q4
    {513, 220, false, 0, 0, {{5, 35}, {65, 39}, {10, 91}}},  // A5 q1
    {514, 220, false, 0, 0, {{5, 17}, {63, 15}, {10, 72}}},  // A5 q2
    {515, 220, true, 78, 91, {{9, 29}, {64, 20}, {7, 76}, {64, 81}}},  // A5 q3
    {516, 220, false, 0, 0, {{0, 66}, {65, 65}}},  // A6 q1
    {517, 220, false, 0, 0, {{0, 44}, {55, 50}}},  // A6 q2
    {518, 220, true, 160, 185, {{17, 50}}},  // A6 q3
    {519, 220, false, 0, 0, {{3, 35}, {58, 34}}},  // B1 q1
    {520, 220, false, 0, 0, {{15, 33}, {65, 36}}},  // B1 q2
    {521, 220, true, 10, 185, {{6, 40}, {72, 31}}},  // B1 q3
    {522, 220, false, 0, 0, {{17, 12}, {70, 13}, {22, 71}, {75, 71}}},  // B1 q4
    {523, 220, false, 0, 0, {{15, 22}, {78, 23}, {20, 79}}},  // B2 q1
    {524, 220, false, 0, 0, {{23, 36}, {80, 38}, {23, 93}}},  // B2 q2
    {525, 220, false, 0, 0, {{15, 23}, {72, 24}, {18, 76}}},  // B2 q3
    {526, 220, false, 0, 0, {{31, 20}, {90, 10}, {35, 65}}},  // B2 q4
    {527, 220, false, 0, 0, {{49, 15}, {38, 71}}},  // B2 q5
    {522, 220, false, 0, 0, {{17, 12}, {70, 13}, {22, 71}, {75, 71}}},  // B2 q6
    {528, 220, true, 73, 185, {{10, 23}, {68, 20}, {10, 79}, {78, 84}}},  // B2 q7
    {529, 220, false, 0, 0, {{0, 19}, {55, 21}, {0, 90}}},  // B2 q8
    {530, 220, false, 0, 0, {{26, 38}, {85, 38}, {25, 93}}},  // B3 q1
    {531, 220, true, 82, 98, {{21, 3}, {80, 3}, {21, 55}}},  // B3 q2
    {522, 220, false, 0, 0, {{17, 12}, {70, 13}, {22, 71}, {75, 71}}},  // B3 q3
    {532, 220, false, 0, 0, {{26, 26}, {87, 28}, {27, 83}, {86, 85}}},  // B3 q4
    {533, 220, false, 0, 0, {{16, 51}, {74, 48}}},  // B3 q5
    {534, 220, false, 0, 0, {{10, 35}, {65, 34}}},  // B4 q1
    {535, 220, false, 0, 0, {{15, 34}, {70, 31}}},  // B4 q2
    {522, 220, false, 0, 0, {{17, 12}, {70, 13}, {22, 71}, {75, 71}}},  // B4 q3
    {536, 220, false, 0, 0, {{15, 35}, {70, 35}}},  // B4 q4
    {537, 220, false, 0, 0, {{15, 42}, {70, 44}}},  // B4 q5
    {538, 220, false, 0, 0, {{3, 39}, {57, 35}}},  // B5 q1
    {539, 220, false, 0, 0, {{5, 41}, {60, 41}}},  // B5 q2
    {540, 220, false, 0, 0, {{6, 46}, {61, 48}}},  // B5 q3
    {541, 220, false, 0, 0, {{7, 50}, {70, 43}}},  // B5 q4
    {542, 220, true, 160, 185, {{0, 8}, {63, 7}, {0, 77}}},  // B6 q1
    {543, 220, false, 0, 0, {{0, 40}, {55, 40}}},  // B6 q2
    {544, 220, false, 0, 0, {{0, 43}, {56, 45}}},  // B6 q3
    {545, 220, true, 87, 138, {{12, 35}, {59, 35}, {4, 93}, {72, 63}}},  // B6 q4
    {546, 220, true, 10, 185, {{30, 65}, {60, 47}}},  // B6 q5
    {547, 220, true, 138, 149, {{23, 23}, {77, 23}, {22, 90}}},  // C1 q1
    {548, 220, true, 0, 150, {{23, 50}, {33, 45}, {45, 40}, {57, 43}, {30, 79}, {55, 76}}},  // C1 q2
    {549, 220, true, 78, 90, {{20, 19}, {72, 20}, {10, 79}, {60, 76}}},  // C1 q3
    {550, 220, true, 80, 95, {{22, 28}, {68, 26}, {9, 80}, {77, 88}}},  // C1 q4
    {551, 220, true, 2, 185, {{11, 44}, {17, 65}, {10, 72}, {22, 72}, {28, 78}}, {{42, 88}, {52, 85}, {63, 78}, {65, 68}, {0, 0}}},  // C1 q5
    {552, 220, true, 2, 185, {{52, 18}, {30, 27}, {20, 40}, {18, 50}, {20, 60}, {38, 72}, {22, 82}}},  // C1 q6
    {553, 240, false, 0, 0, {{10, 29}, {51, 29}, {90, 29}, {9, 84}, {50, 84}, {90, 84}}},  // C2 q1
    {554, 220, false, 0, 0, {{11, 18}, {68, 18}, {11, 72}, {69, 74}}},  // C2 q2
    {555, 240, false, 0, 0, {{14, 19}, {57, 21}, {94, 23}, {13, 70}, {55, 73}}},  // C2 q3
    {523, 220, false, 0, 0, {{15, 22}, {78, 23}, {20, 79}}},  // C3 q1
    {523, 220, false, 0, 0, {{15, 22}, {78, 23}, {20, 79}}},  // C3 q2
    {492, 240, false, 0, 0, {{7, 16}, {56, 18}, {91, 23}, {12, 76}, {53, 79}, {99, 76}}},  // C3 q3
    {492, 240, false, 0, 0, {{7, 16}, {56, 18}, {91, 23}, {12, 76}, {53, 79}, {99, 76}}},  // C3 q4
    {556, 220, true, 160, 180, {{15, 19}, {73, 23}, {5, 85}}},  // C3 q5
    {556, 220, true, 160, 180, {{15, 19}, {73, 23}, {5, 85}}},  // C3 q6
    {501, 220, false, 0, 0, {{5, 50}, {0, 59}, {3, 70}, {7, 79}}},  // C3 q7
    {501, 220, false, 0, 0, {{5, 50}, {0, 59}, {3, 70}, {7, 79}}},  // C3 q8
};

// The pictures whose choices stand close together: the number tag and the
// spot of every choice (picture pixels, right and bottom excluded), drawn
// again from the picture over the ticks, so that a tick never hides what it
// marks, its number or the number of the choice beside it.
struct PicturePart {
    int bitmap;
    RECT rect;
};
constexpr PicturePart CloseChoiceParts[] = {
    // A2 q1, the head line's origins: tags, then spots.
    {500, {155, 42, 170, 57}}, {500, {166, 59, 181, 74}}, {500, {166, 78, 181, 93}}, {500, {195, 91, 210, 106}},
    {500, {175, 112, 190, 127}}, {500, {151, 130, 166, 145}}, {500, {173, 46, 184, 57}}, {500, {184, 63, 195, 74}},
    {500, {184, 82, 195, 93}}, {500, {187, 93, 198, 104}}, {500, {167, 103, 178, 114}}, {500, {143, 123, 154, 134}},
    // A3 q2, the life line's ends.
    {506, {56, 168, 71, 183}}, {506, {78, 180, 93, 195}}, {506, {104, 180, 119, 195}}, {506, {58, 190, 69, 201}},
    {506, {80, 198, 91, 205}}, {506, {106, 198, 117, 205}},
    // A4 q1, the Saturn line's origins.
    {509, {21, 163, 36, 178}}, {509, {29, 187, 44, 202}}, {509, {57, 190, 72, 205}}, {509, {106, 187, 121, 202}},
    {509, {47, 125, 62, 140}}, {509, {37, 171, 48, 182}}, {509, {45, 195, 56, 205}}, {509, {73, 198, 84, 205}},
    {509, {96, 195, 107, 205}}, {509, {63, 139, 74, 150}},
    // C1 q2, the grills.
    {548, {42, 99, 57, 114}}, {548, {65, 89, 80, 104}}, {548, {87, 79, 102, 94}}, {548, {141, 87, 156, 102}},
    {548, {57, 158, 72, 173}}, {548, {137, 150, 152, 165}}, {548, {60, 111, 71, 122}}, {548, {83, 101, 94, 112}},
    {548, {105, 91, 116, 102}}, {548, {129, 99, 140, 110}}, {548, {75, 170, 86, 181}}, {548, {125, 162, 136, 173}},
    // C1 q5, the escape lines (each mark at both of its places).
    {551, {46, 85, 61, 100}}, {551, {84, 176, 100, 192}}, {551, {60, 132, 75, 147}}, {551, {103, 169, 118, 184}},
    {551, {26, 154, 41, 169}}, {551, {125, 167, 140, 182}}, {551, {126, 139, 141, 154}}, {551, {65, 155, 80, 170}},
    {551, {59, 171, 74, 186}}, {551, {35, 99, 46, 110}}, {551, {99, 189, 110, 200}}, {551, {49, 143, 60, 154}},
    {551, {119, 181, 130, 192}}, {551, {41, 159, 52, 170}}, {551, {143, 169, 154, 180}}, {551, {145, 149, 156, 160}},
    {551, {53, 159, 64, 170}}, {551, {73, 173, 84, 184}},
    // C1 q6, the opportunity lines.
    {552, {130, 41, 146, 57}}, {552, {87, 60, 103, 76}}, {552, {64, 87, 80, 103}}, {552, {61, 107, 77, 123}},
    {552, {68, 128, 84, 144}}, {552, {103, 153, 119, 169}}, {552, {69, 173, 85, 189}}, {552, {119, 45, 130, 56}},
    {552, {75, 65, 86, 76}}, {552, {53, 91, 64, 102}}, {552, {49, 111, 60, 122}}, {552, {57, 133, 68, 144}},
    {552, {91, 157, 102, 168}}, {552, {57, 177, 68, 188}},
};

namespace {

void DrawTick(HDC dc, int x, int y) {
    if (!SupportedMode()) return;
    if (IsLargeMode())
        DrawTransparentBitmap(dc, 480, 80, 68, x, y, TransparentRed, TransparentGreen,
                              TransparentBlue);
    else
        DrawTransparentBitmap(dc, 481, 40, 34, x, y, TransparentRed, TransparentGreen,
                              TransparentBlue);
}

// A picture or the None button at a logical point and size, placed and
// stretched by the display's scale.
void StretchAtScale(HDC dc, int bitmap, int width, int height, int x, int y) {
    StretchBitmap(dc, bitmap, width, height, ScaledX(x), ScaledY(y), ScaledX(width),
                  ScaledY(height));
}

// The close choices' numbers and spots, from the picture over its ticks.
void DrawCloseChoiceParts(HDC dc, const AnswerPicture& picture) {
    for (const PicturePart& part : CloseChoiceParts) {
        if (part.bitmap != picture.bitmap) continue;
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, ScaledX(PictureOriginX + part.rect.left), ScaledY(PictureOriginY + part.rect.top),
                          ScaledX(PictureOriginX + part.rect.right), ScaledY(PictureOriginY + part.rect.bottom));
        StretchAtScale(dc, picture.bitmap, picture.width, PictureHeight, PictureOriginX, PictureOriginY);
        RestoreDC(dc, saved);
    }
}

}  // namespace

int CloseChoicePartCount(int bitmap, RECT* parts, int capacity) {
    int n = 0;
    for (const PicturePart& part : CloseChoiceParts)
        if (part.bitmap == bitmap && n < capacity) parts[n++] = part.rect;
    return n;
}

int TickPlaces(const QuestionEntry& q, RECT* places) {
    const AnswerPicture& picture = AnswerPictures[q.slot - 1];
    int n = 0;
    // The check mark and its rim fill the top 32 rows of the tick's 34; the
    // last two are the colour key and show the picture.
    auto add = [&](int x, int y) { places[n++] = RECT{x, y, x + 40, y + 32}; };
    const int count = q.kind == SingleChoice ? q.answerCount - (q.noneAnswer != 0 ? 1 : 0)
                                             : q.lastMark - q.firstMark + 1;
    for (int k = 0; k < count; ++k) {
        add(PictureOriginX + 2 * picture.ticks[k].dx, PictureOriginY + 2 * picture.ticks[k].dy);
        const TickOffset& second = picture.secondTicks[k];
        if (second.dx != 0 || second.dy != 0)
            add(PictureOriginX + 2 * second.dx, PictureOriginY + 2 * second.dy);
    }
    if (picture.hasNone) add(NoneButtonX, NoneButtonY + (q.slot == 18 ? 3 : 0));
    return n;
}

void DrawAnswerTick(HDC dc, int dx, int dy) {
    DrawTick(dc, PictureOriginX + 2 * dx, PictureOriginY + 2 * dy);
}

void DrawNoneTick(HDC dc, int x, int y) { DrawTick(dc, x, y); }

void PaintAnswerPicture(HDC dc) {
    const int topic = TopicNumberOf(CurrentSection, CurrentTopic);
    const bool portrait = IsTallMode();
    if (topic >= 1 && topic <= 3 && !portrait)
        DrawFilledRect(dc, 255, 255, 255, 0, 20, 320, 220);
    else if (topic >= 1 && topic <= 3)
        DrawFilledRect(dc, 255, 255, 255, 0, 60, 240, 220);
    else
        DrawFilledRect(dc, 255, 255, 255, 0, 60, 320, 220);

    const QuestionEntry* q = CurrentQuestionEntry();
    if (!q) return;
    const AnswerPicture& picture = AnswerPictures[q->slot - 1];
    PictureOriginX = (picture.width == 240 ? 0 : 10) + (IsLandscapeMode() ? 40 : 0);
    if (picture.hasNone) {
        NoneButtonX = PictureOriginX + picture.noneX;
        // Where the question stands over the picture's foot, a None button
        // that would stand under the question is raised above it.
        NoneButtonY = PictureOriginY +
                      (portrait ? picture.noneY : std::min(picture.noneY, QuestionBandTop - 32));
    }
    StretchAtScale(dc, picture.bitmap, picture.width, PictureHeight, PictureOriginX,
                   PictureOriginY);
    // The question's band over the picture's foot is kept clear for its text.
    if (!portrait) {
        const int s = PageLayout.LandscapeShift;
        DrawFilledRect(dc, 255, 255, 255, s, PictureOriginY + QuestionBandTop, s + 240,
                       PictureOriginY + PictureHeight);
    }
    if (picture.hasNone) StretchAtScale(dc, NoneButtonBitmap, 54, 32, NoneButtonX, NoneButtonY);

    if (!AnswerProfile()) return;
    const int answer = GetAnswer(q->slot);
    if (q->kind == SingleChoice) {
        if (q->noneAnswer != 0 && answer == q->noneAnswer)
            DrawNoneTick(dc, NoneButtonX, NoneButtonY);
        else if (answer >= 1 && answer <= q->answerCount)
            DrawAnswerTick(dc, picture.ticks[answer - 1].dx, picture.ticks[answer - 1].dy);
        DrawCloseChoiceParts(dc, picture);
        return;
    }
    for (int mark = q->firstMark; mark <= q->lastMark; ++mark) {
        if (GetMark(mark) != 1) continue;
        const int k = mark - q->firstMark;
        DrawAnswerTick(dc, picture.ticks[k].dx, picture.ticks[k].dy);
        const TickOffset& second = picture.secondTicks[k];
        if (second.dx != 0 || second.dy != 0) DrawAnswerTick(dc, second.dx, second.dy);
    }
    // A4 q3's None button stands at the top edge: its tick sits a little lower.
    if (answer == 2) DrawNoneTick(dc, NoneButtonX, NoneButtonY + (q->slot == 18 ? 3 : 0));
    DrawCloseChoiceParts(dc, picture);
}

}  // namespace creaseway
