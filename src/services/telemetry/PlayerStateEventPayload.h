#pragma once

#include "content/backend/WireRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace heartwick
{
// The payload of "player_state": a snapshot of the whole game. The fields bear the names that the relay knows.
struct PlayerStateEventPayload
{
    double coin_balance = 0;
    int diamonds_balance = 0;
    int time_blocks_date = 0;
    int time_blocks_lte = 0;
    int time_blocks_work = 0;
    int time_blocks_hobby = 0;
    int time_blocks_free = 0;
    std::vector<int> girls_level;
    std::vector<int> texts_level;
    std::vector<int> jobs_level;
    std::vector<int> hobbies_level;
    // Each is the event's id and a value, or nothing while no event runs.
    std::optional<std::vector<int>> lte_tokens;
    std::optional<std::vector<int>> lte_dailies;
    float reset_boost = 0;
    float reset_unclaimed_bonus = 0;
    int speed_boost = 0;
    int ad_boost = 0;
    std::string universe_id;
    std::vector<std::string> unlocked_dlcs;
    float music_volume = 0;
    float sfx_volume = 0;
    float voice_volume = 0;
    int achievement_count = 0;
    std::vector<int> girls_unlocked;
    std::vector<int> girl_outfits;
    std::vector<int> pinups;

    // Throws while the game is not loaded.
    static PlayerStateEventPayload Collect();

    WIRE_FIELDS(WireRecord, coin_balance, diamonds_balance, time_blocks_date, time_blocks_lte, time_blocks_work,
                time_blocks_hobby, time_blocks_free, girls_level, texts_level, jobs_level, hobbies_level, lte_tokens,
                lte_dailies, reset_boost, reset_unclaimed_bonus, speed_boost, ad_boost, universe_id, unlocked_dlcs,
                music_volume, sfx_volume, voice_volume, achievement_count, girls_unlocked, girl_outfits, pinups)
};
} // namespace heartwick
