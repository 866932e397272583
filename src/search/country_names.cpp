/*
 * Translates country codes into short display names by a binary search in one constant table. The
 * search relies on the rows being sorted by code, which is checked when the file is compiled.
 * Several codes can share a name, as CY and CZ both give CANADA, so a name does not lead back to a
 * single code. The names are string literals, so a view that CountryName returns stays valid while
 * the module is loaded, and CountryProperties can keep one without copying the text.
 */
#include "search/country_names.h"

#include <algorithm>

namespace {

// One row of the table. Both fields are views of literals, so the whole table is a compile-time
// constant: it allocates nothing, and its order can be tested by a static_assert.
struct Country {
    // The sort key, compared character by character. The empty code comes before all others, and
    // digits come before letters. A new row must go in its place, such as EC between EB and ED, or
    // the file does not compile. Equal neighbours do pass the check, but the search would only
    // ever find the first of them. Upper and lower case differ, so "eg" does not match EG.
    std::string_view Code;
    // The compile-time check covers the order of the codes and not the length of the names, so
    // count the characters of a new one: CENTRAL AFR uses all 11. A name must not be empty either,
    // because an empty answer from CountryName stands for a code that is not in the table.
    std::string_view Name;
};

// ICAO region prefixes, with K1 to K7 for the contiguous United States. A name has at most the 11
// characters that a cockpit display has room for.
// clang-format off
constexpr Country kCountries[] = {
    {"", "UNKNOWN"},
    {"AG", "SOLOMON IS"},  {"AN", "NAURU"},       {"AY", "PAPUA N GN"},
    {"BG", "GREENLAND"},   {"BI", "ICELAND"},     {"BK", "KOSOVO"},
    {"CY", "CANADA"},      {"CZ", "CANADA"},
    {"DA", "ALGERIA"},     {"DB", "BENIN"},       {"DF", "BURKINA"},     {"DG", "GHANA"},
    {"DI", "IVRY COAST"},  {"DN", "NIGERIA"},     {"DR", "NIGER"},       {"DT", "TUNISIA"},
    {"DX", "TOGO"},
    {"EB", "BELGIUM"},     {"ED", "GERMANY"},     {"EE", "ESTONIA"},     {"EF", "FINLAND"},
    {"EG", "U KINGDOM"},   {"EH", "NETHERLNDS"},  {"EI", "IRELAND"},     {"EK", "DENMARK"},
    {"EL", "LUXEMBOURG"},  {"EN", "NORWAY"},      {"EP", "POLAND"},      {"ES", "SWEDEN"},
    {"ET", "GERMANY"},     {"EV", "LATVIA"},      {"EY", "LITHUANIA"},
    {"FA", "S AFR REP"},   {"FB", "BOTSWANA"},    {"FC", "CONGO"},       {"FD", "ESWATINI"},
    {"FE", "CENTRAL AFR"}, {"FG", "EQ GUINEA"},   {"FH", "ASCN/ST HL"},  {"FI", "MAURITIUS"},
    {"FJ", "BR IND OCN"},  {"FK", "CAMEROON"},    {"FL", "ZAMBIA"},      {"FM", "MADAGASCAR"},
    {"FN", "ANGOLA"},      {"FO", "GABON"},       {"FP", "SAO TOME"},    {"FQ", "MOZAMBIQUE"},
    {"FS", "SEYCHELLES"},  {"FT", "CHAD"},        {"FV", "ZIMBABWE"},    {"FW", "MALAWI"},
    {"FX", "LESOTHO"},     {"FY", "NAMIBIA"},     {"FZ", "DR CONGO"},
    {"GA", "MALI"},        {"GB", "GAMBIA"},      {"GC", "CANARY IS"},   {"GE", "MELILLA"},
    {"GF", "SIERRA LEO"},  {"GG", "GN BISSAU"},   {"GL", "LIBERIA"},     {"GM", "MOROCCO"},
    {"GO", "SENEGAL"},     {"GQ", "MAURITANIA"},  {"GS", "W SAHARA"},    {"GU", "GUINEA"},
    {"GV", "CAPE VERDE"},
    {"HA", "ETHIOPIA"},    {"HB", "BURUNDI"},     {"HC", "SOMALIA"},     {"HD", "DJIBOUTI"},
    {"HE", "EGYPT"},       {"HF", "DJIBOUTI"},    {"HH", "ERITREA"},     {"HK", "KENYA"},
    {"HL", "LIBYA"},       {"HR", "RWANDA"},      {"HS", "SUDAN"},       {"HT", "TANZANIA"},
    {"HU", "UGANDA"},
    {"K1", "NW USA"},      {"K2", "SW USA"},      {"K3", "N CEN USA"},   {"K4", "S CEN USA"},
    {"K5", "GR LKS USA"},  {"K6", "NE USA"},      {"K7", "SE USA"},
    {"LA", "ALBANIA"},     {"LB", "BULGARIA"},    {"LC", "CYPRUS"},      {"LD", "CROATIA"},
    {"LE", "SPAIN"},       {"LF", "FRANCE"},      {"LG", "GREECE"},      {"LH", "HUNGARY"},
    {"LI", "ITALY"},       {"LJ", "SLOVENIA"},    {"LK", "CZECH REP"},   {"LL", "ISRAEL"},
    {"LM", "MALTA"},       {"LN", "MONACO"},      {"LO", "AUSTRIA"},     {"LP", "PORTUGAL"},
    {"LQ", "BOSNIA"},      {"LR", "ROMANIA"},     {"LS", "SWITZERLND"},  {"LT", "TURKEY"},
    {"LU", "MOLDOVA"},     {"LV", "PALESTINE"},   {"LW", "N MACEDON"},   {"LX", "GIBRALTAR"},
    {"LY", "SERB/MONTN"},  {"LZ", "SLOVAKIA"},
    {"MB", "TURKS/CAIC"},  {"MD", "DOMINCN RP"},  {"MG", "GUATEMALA"},   {"MH", "HONDURAS"},
    {"MK", "JAMAICA"},     {"MM", "MEXICO"},      {"MN", "NICARAGUA"},   {"MP", "PANAMA"},
    {"MR", "COSTA RICA"},  {"MS", "EL SALVADR"},  {"MT", "HAITI"},       {"MU", "CUBA"},
    {"MW", "CAYMAN IS"},   {"MY", "BAHAMAS"},     {"MZ", "BELIZE"},
    {"NC", "COOK IS"},     {"NF", "FIJI/TONGA"},  {"NG", "KIRIB/TUVL"},  {"NI", "NIUE"},
    {"NL", "FRANCE"},      {"NS", "SAMOA"},       {"NT", "FR POLYNES"},  {"NV", "VANUATU"},
    {"NW", "N CALEDON"},   {"NZ", "N ZEALAND"},
    {"OA", "AFGHANISTN"},  {"OB", "BAHRAIN"},     {"OE", "SAUDI ARAB"},  {"OI", "IRAN"},
    {"OJ", "JORDAN"},      {"OK", "KUWAIT"},      {"OL", "LEBANON"},     {"OM", "U ARAB EMR"},
    {"OO", "OMAN"},        {"OP", "PAKISTAN"},    {"OR", "IRAQ"},        {"OS", "SYRIA"},
    {"OT", "QATAR"},       {"OY", "YEMEN"},
    {"PA", "ALASKA"},      {"PB", "BAKER IS"},    {"PC", "KIRIBATI"},    {"PF", "ALASKA"},
    {"PG", "MARIANA IS"},  {"PH", "HAWAII"},      {"PJ", "JOHNSTON"},    {"PK", "MARSHALL"},
    {"PL", "KIRIBATI"},    {"PM", "MIDWAY IS"},   {"PO", "ALASKA"},      {"PP", "ALASKA"},
    {"PT", "MICRONESIA"},  {"PW", "WAKE IS"},
    {"RC", "TAIWAN"},      {"RJ", "JAPAN"},       {"RK", "S KOREA"},     {"RO", "JAPAN"},
    {"RP", "PHILIPPINS"},
    {"SA", "ARGENTINA"},   {"SB", "BRAZIL"},      {"SC", "CHILE"},       {"SD", "BRAZIL"},
    {"SE", "ECUADOR"},     {"SF", "PAPAU N GN"},  {"SG", "PARAGUAY"},    {"SI", "BRAZIL"},
    {"SJ", "BRAZIL"},      {"SK", "COLOMBIA"},    {"SL", "BOLIVIA"},     {"SM", "SURINAME"},
    {"SN", "BRAZIL"},      {"SO", "FR GUIANA"},   {"SP", "PERU"},        {"SS", "BRAZIL"},
    {"SU", "URUGUAY"},     {"SV", "VENEZUELA"},   {"SW", "BRAZIL"},      {"SY", "GUYANA"},
    {"TA", "ANTIGUA"},     {"TB", "BARBADOS"},    {"TD", "DOMINICA"},    {"TF", "FR ANTILLS"},
    {"TG", "GRENADA"},     {"TI", "US VIRGIN"},   {"TJ", "PUERTO RIC"},  {"TK", "ST KITTS"},
    {"TL", "ST LUCIA"},    {"TN", "NL ANTILLS"},  {"TQ", "ANGUILLA"},    {"TR", "MONTSERRAT"},
    {"TT", "TRINIDAD"},    {"TU", "BR VIRGIN"},   {"TV", "ST VINCENT"},  {"TX", "BERMUDA"},
    {"UA", "KAZAKHSTAN"},  {"UB", "AZERBAIJAN"},  {"UD", "ARMENIA"},     {"UE", "RUSSIA"},
    {"UG", "GEORGIA"},     {"UH", "RUSSIA"},      {"UI", "RUSSIA"},      {"UK", "UKRAINE"},
    {"UL", "RUSSIA"},      {"UM", "RUSS/BELRS"},  {"UN", "RUSSIA"},      {"UO", "RUSSIA"},
    {"UR", "RUSSKZKST"},   {"US", "RUSSIA"},      {"UT", "UZBEKISTAN"},  {"UU", "RUSSIA"},
    {"UW", "RUSSIA"},
    {"VA", "INDIA"},       {"VC", "SRI LANKA"},   {"VD", "CAMBODIA"},    {"VE", "INDIA"},
    {"VG", "BANGLADESH"},  {"VH", "HONG KONG"},   {"VI", "INDIA"},       {"VL", "LAOS"},
    {"VM", "MACAU"},       {"VN", "NEPAL"},       {"VO", "INDIA"},       {"VQ", "BHUTAN"},
    {"VR", "MALDIVES"},    {"VT", "THAILAND"},    {"VV", "VIETNAM"},     {"VY", "MYANMAR"},
    {"WA", "INDONESIA"},   {"WB", "E MALAYSIA"},  {"WI", "INDONESIA"},   {"WM", "MALAYSIA"},
    {"WP", "INDONESIA"},   {"WQ", "INDONESIA"},   {"WR", "INDONESIA"},   {"WS", "SINGAPORE"},
    {"YA", "AUSTRALIA"},   {"YB", "AUSTRALIA"},   {"YC", "AUSTRALIA"},   {"YD", "AUSTRALIA"},
    {"YE", "AUSTRALIA"},   {"YF", "AUSTRALIA"},   {"YG", "AUSTRALIA"},   {"YH", "AUSTRALIA"},
    {"YI", "AUSTRALIA"},   {"YJ", "AUSTRALIA"},   {"YK", "AUSTRALIA"},   {"YL", "AUSTRALIA"},
    {"YM", "AUSTRALIA"},   {"YN", "AUSTRALIA"},   {"YO", "AUSTRALIA"},   {"YP", "AUSTRALIA"},
    {"YQ", "AUSTRALIA"},   {"YR", "AUSTRALIA"},   {"YS", "AUSTRALIA"},   {"YT", "AUSTRALIA"},
    {"YU", "AUSTRALIA"},   {"YV", "AUSTRALIA"},   {"YW", "AUSTRALIA"},   {"YX", "AUSTRALIA"},
    {"YY", "AUSTRALIA"},   {"YZ", "AUSTRALIA"},
    {"ZB", "CHINA"},       {"ZG", "CHINA"},       {"ZH", "CHINA"},       {"ZJ", "CHINA"},
    {"ZK", "N KOREA"},     {"ZL", "CHINA"},       {"ZM", "MONGOLIA"},    {"ZP", "CHINA"},
    {"ZS", "CHINA"},       {"ZU", "CHINA"},       {"ZW", "CHINA"},       {"ZY", "CHINA"},
};
// clang-format on

static_assert(std::ranges::is_sorted(kCountries, {}, &Country::Code));

}  // namespace

// The code must be the whole key and nothing more. "EG" gives U KINGDOM, but "EGLL" sorts between
// EG and EH, equals neither and gives the empty text, as does "E". The argument is only read
// during the call, and the result does not point into it.
std::string_view CountryName(std::string_view code) {
    // Finds the first row whose code is not less than the one given. The comparison is the default
    // one, as in the static_assert above. The two must stay the same, or the check would no longer
    // vouch for the order that the search needs.
    const Country* found = std::ranges::lower_bound(kCountries, code, {}, &Country::Code);
    // The end is tested first because it must not be dereferenced: "ZZ" sorts after the last row,
    // ZY, and lands there. The codes are then compared because a missing code lands on the next
    // greater one: "XX" stops at YA and would otherwise be answered with AUSTRALIA.
    return found != std::end(kCountries) && found->Code == code ? found->Name : "";
}
