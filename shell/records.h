// The stored records: their byte layouts and little-endian field access.
//
// "Prefs" is held as a PrefsRecord object whose layout is exactly the stored
// byte image (checked below), so the load and the save copy bytes in and out.
// The status records ("GameStatus") are byte images with named offsets.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "lumenfold/platform.h"

static_assert(std::endian::native == std::endian::little,
              "the records are copied as little-endian byte images");

// One user profile: 40 wide characters, six zero-terminated texts.
struct ProfileRecord {
    WCHAR Name[11];
    WCHAR Surname[11];
    WCHAR BirthDay[3];
    WCHAR BirthMonth[3];
    WCHAR BirthYear[5];
    WCHAR GenderOrBirthTime[7];  // gender (Innerscope, Creaseway) or birth time (Fatewick)
};
static_assert(sizeof(ProfileRecord) == 80);
static_assert(offsetof(ProfileRecord, Name) == 0);
static_assert(offsetof(ProfileRecord, Surname) == 22);
static_assert(offsetof(ProfileRecord, BirthDay) == 44);
static_assert(offsetof(ProfileRecord, BirthMonth) == 50);
static_assert(offsetof(ProfileRecord, BirthYear) == 56);
static_assert(offsetof(ProfileRecord, GenderOrBirthTime) == 66);

// The value "Prefs": 242 bytes.
struct PrefsRecord {
    BYTE Initialised;  // 0 fresh, 1 once the first-run defaults were written
    BYTE Reserved;
    ProfileRecord Profiles[3];
};
static_assert(sizeof(PrefsRecord) == 242);
static_assert(offsetof(PrefsRecord, Initialised) == 0);
static_assert(offsetof(PrefsRecord, Reserved) == 1);
static_assert(offsetof(PrefsRecord, Profiles) == 2);
static_assert(offsetof(PrefsRecord, Profiles) + sizeof(ProfileRecord) == 82);
static_assert(offsetof(PrefsRecord, Profiles) + 2 * sizeof(ProfileRecord) == 162);

constexpr int PrefsRecordSize = 242;

// The six text fields of a profile, in the order of the setup page's fields.
struct ProfileField {
    size_t offset;    // byte offset inside ProfileRecord
    int capacity;     // wide characters, terminator included
};
inline constexpr ProfileField ProfileFields[6] = {
    {offsetof(ProfileRecord, Name), 11},       {offsetof(ProfileRecord, Surname), 11},
    {offsetof(ProfileRecord, BirthDay), 3},    {offsetof(ProfileRecord, BirthMonth), 3},
    {offsetof(ProfileRecord, BirthYear), 5},   {offsetof(ProfileRecord, GenderOrBirthTime), 7},
};
inline WCHAR* ProfileFieldText(ProfileRecord& profile, int field) {
    switch (field) {
    case 0: return profile.Name;
    case 1: return profile.Surname;
    case 2: return profile.BirthDay;
    case 3: return profile.BirthMonth;
    case 4: return profile.BirthYear;
    default: return profile.GenderOrBirthTime;
    }
}

// Status record sizes ("GameStatus").
constexpr int TestStatusRecordSize = 416;     // Innerscope
constexpr int PalmStatusRecordSize = 2420;    // Creaseway
constexpr int ZodiacStatusRecordSize = 64;    // Skyloom
constexpr int ReadingStatusRecordSize = 24;   // Fatewick
constexpr int GameStatusCapacity = PalmStatusRecordSize;

// Field offsets of the status records.
namespace TestStatus {
constexpr int Initialised = 0;
constexpr int SelectedProfile = 16;
constexpr int Scores = 20;          // float[33] per profile, slot 0 unused
constexpr int ScoreSlots = 33;
constexpr int ScoresStride = 132;   // bytes per profile
}  // namespace TestStatus
namespace PalmStatus {
constexpr int Initialised = 0;
constexpr int SelectedProfile = 16;
constexpr int ProfileAnswers = 20;  // per profile: int32 Answers[100], then int32 Marks[100]
constexpr int ProfileAnswersStride = 800;
}  // namespace PalmStatus
namespace ZodiacStatus {
constexpr int Initialised = 8;
}  // namespace ZodiacStatus
namespace ReadingStatus {
constexpr int Initialised = 0;
constexpr int DetailLevel = 12;
constexpr int SelectedProfile = 16;
}  // namespace ReadingStatus
static_assert(TestStatus::Scores + 3 * TestStatus::ScoresStride == TestStatusRecordSize);
static_assert(TestStatus::ScoresStride == TestStatus::ScoreSlots * 4);
static_assert(PalmStatus::ProfileAnswers + 3 * PalmStatus::ProfileAnswersStride == PalmStatusRecordSize);
static_assert(ReadingStatus::SelectedProfile + 4 <= ReadingStatusRecordSize);

// Little-endian field access inside a record image.
inline int32_t ReadRecordInt(const BYTE* record, int offset) {
    uint32_t v = uint32_t(record[offset]) | uint32_t(record[offset + 1]) << 8 |
                 uint32_t(record[offset + 2]) << 16 | uint32_t(record[offset + 3]) << 24;
    return int32_t(v);
}
inline void WriteRecordInt(BYTE* record, int offset, int32_t value) {
    uint32_t v = uint32_t(value);
    record[offset] = BYTE(v);
    record[offset + 1] = BYTE(v >> 8);
    record[offset + 2] = BYTE(v >> 16);
    record[offset + 3] = BYTE(v >> 24);
}
inline float ReadRecordFloat(const BYTE* record, int offset) {
    return std::bit_cast<float>(uint32_t(ReadRecordInt(record, offset)));
}
inline void WriteRecordFloat(BYTE* record, int offset, float value) {
    WriteRecordInt(record, offset, int32_t(std::bit_cast<uint32_t>(value)));
}
