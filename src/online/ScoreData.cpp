/*
 * Converts between clock times and packed dates, and builds, compares and prints score records.
 * The constructor stores its date through Pack and ToString reads it back through Unpack, so both
 * rely on the same bit layout.
 */
#include "online/ScoreData.h"

#include <ctime>
#include <stdexcept>

namespace packed_date {

int64_t Pack(std::chrono::system_clock::time_point when, Kind kind) {
  using namespace std::chrono;
  const int64_t unixTicks = duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(when.time_since_epoch()).count();
  // At the Unix epoch unixTicks is 0 and the result is kUnixEpochTicks; one second later it is
  // 10,000,000 more. The mask leaves the top two bits free for the kind.
  int64_t ticks = (unixTicks + kUnixEpochTicks) & kTickMask;  // modulo 2^62 should it fall below zero
  const uint64_t bits = kind == Kind::Utc ? (uint64_t{1} << 62) : (uint64_t{1} << 63);
  // Bit 63 is the sign bit, so a local date is a negative number. Packed values of different kinds
  // therefore do not sort by time.
  return static_cast<int64_t>(static_cast<uint64_t>(ticks) | bits);
}

std::chrono::system_clock::time_point Unpack(int64_t packed) {
  using namespace std::chrono;
  // Both kind bits are masked off, so the two packings of one instant unpack to the same time and
  // the kind is lost.
  const int64_t ticks = (packed & kTickMask) - kUnixEpochTicks;
  return system_clock::time_point(duration_cast<system_clock::duration>(duration<int64_t, std::ratio<1, kTicksPerSecond>>(ticks)));
}

int64_t Now(Kind kind) { return Pack(std::chrono::system_clock::now(), kind); }

}  // namespace packed_date

ScoreData::ScoreData(std::string userId, std::string nickname, int level, int avatarId, int score,
                     std::chrono::system_clock::time_point date, int mapId, int carId, int colorId, bool coolOn,
                     packed_date::Kind kind)
    : user_id(std::move(userId)),
      user_nickname(std::move(nickname)),
      user_level(level),
      user_avatar_id(avatarId),
      user_score(score),
      score_date(packed_date::Pack(date, kind)),
      map_id(mapId),
      car_id(carId),
      car_color_id(colorId),
      car_cool_on(coolOn) {}

ScoreData ScoreData::Empty() {
  ScoreData empty;
  empty.user_score = -1;
  return empty;
}

int ScoreData::CompareTo(const ScoreData* other) const {
  if (!other) throw std::invalid_argument("Empty or invalid Score Data");
  // Comparing instead of subtracting cannot overflow: 5 against 9 gives 0 - 1 = -1.
  return (user_score > other->user_score) - (user_score < other->user_score);
}

std::string ScoreData::ToString() const {
  const std::time_t t = std::chrono::system_clock::to_time_t(packed_date::Unpack(score_date));
  std::tm local{};
  // The log shows the date in the device's time zone, whichever kind was packed.
  localtime_r(&t, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
  return user_nickname + "'s score (Level=" + std::to_string(user_level) + ", AvatarId=" + std::to_string(user_avatar_id) +
         ", Score=" + std::to_string(user_score) + ", Date=" + date + ", CarId=" + std::to_string(car_id) +
         ", CarColorId=" + std::to_string(car_color_id) + ", CarCoolOn=" + (car_cool_on ? "True" : "False") +
         ", MapId=" + std::to_string(map_id) + ")";
}
