// The runs of legs that procedure parts are made of. The weights are about how often each occurs in
// a world cycle, and together give a real cycle's mix of leg types and of first legs.
#pragma once

struct LegPattern {
    const char* Codes;
    int Weight;
};

inline constexpr LegPattern kDepartures[] = {
    {"CA DF DF TF", 8600}, {"CA CI CF TF", 2500}, {"CA CR CF TF", 695},  {"CA VI CF TF", 1041},
    {"CA DF HA", 149},     {"VA DF TF TF", 1100}, {"VA VI CF TF", 3600}, {"VA VM", 2990},
    {"VA VR CF", 206},     {"VI CF TF", 853},     {"CD VI CF", 1188},    {"CD CI CF AF TF", 1866},
    {"VD DF TF", 839},     {"FA DF TF", 1500},    {"CF FA DF", 1330},    {"VM", 1000},
    {"CF TF TF", 2000},    {"DF RF TF", 1500},    {"CI CF TF", 300},     {"FD DF TF", 400},
    {"VR CF", 30},         {"CR CF", 18},         {"FC DF", 100},        {"FM", 60},
    {"TF TF", 135}};

// Common routes and enroute transitions, of SIDs and STARs alike.
inline constexpr LegPattern kLinks[] = {
    {"IF TF", 1}, {"IF TF TF", 2}, {"IF TF TF TF", 4}, {"IF TF TF TF TF", 4}};

inline constexpr LegPattern kArrivals[] = {
    {"IF TF TF TF TF", 13279}, {"IF TF TF TF VM", 3316}, {"IF TF TF FM", 2905}, {"IF TF AF", 1500}};

inline constexpr LegPattern kApproachTransitions[] = {
    {"IF TF", 10964},   {"IF TF TF", 12495},   {"IF CF CF", 4056},    {"IF TF HF", 3704},
    {"IF AF CF", 7615}, {"IF AF", 2620},       {"IF AF CI CF", 2253}, {"IF FD CF", 2666},
    {"IF FC CF", 1685}, {"IF TF RF TF", 2801}, {"IF CF PI CF", 587},  {"HF", 5500},
    {"PI CF", 2000},    {"FD CI CF", 3500},    {"FD CF", 2000},       {"FC CF", 1509},
    {"FC DF CF", 1319}};

inline constexpr LegPattern kMissedApproaches[] = {
    {"CA DF HM", 12000}, {"CA DF TF HM", 4000}, {"CA CF HM", 3276}, {"CA VI CF HM", 2500},
    {"DF TF HM", 2500},  {"CA DF", 2000},       {"CF DF", 2500},    {"FA DF", 1500},
    {"CD CI CF", 1000},  {"CA FM", 669},        {"VA VM", 1000}};
