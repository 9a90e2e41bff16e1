/*
 * Turns the text columns of the coin-flight table into size ranges, layout rules and coin limits,
 * then looks these up by fish multiple. Parsing happens once per row in OnItemParsed; later
 * lookups scan the ready lists of the current row. SelectType has to pick that row first,
 * otherwise the lookups fall back to built-in defaults. A chosen rule is handed out as a copy, and
 * its position methods then turn it into offsets around the spawn point.
 */
#include "rewards/coins/FlyCoinConfig.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/runtime/JsonReader.h"
#include "foundation/config/CfgEnum.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

using Json = nlohmann::json;

// The entries of a list column: the arrays of `width` numbers of its JSON
// array. Text that is no JSON array gives none; an entry of another length
// or with a value that is not a number of its kind is logged and skipped.
// `isInt` tells, per position, whether a whole number is required.
template <class Make>
void ForEachEntry(const std::string& row, const char* column, const std::string& text,
                  std::initializer_list<bool> isInt, Make make) {
    Json list = engine::JsonReader::Parse(text, std::string(FlyCoinConfig::kTableName) + "." + column);
    if (list.is_discarded() || !list.is_array()) return;
    const size_t width = isInt.size();
    for (const Json& entry : list) {
        // Whole numbers pass through double too; a double holds every 32-bit integer exactly, so
        // the casts back in the callers lose nothing.
        std::vector<double> values;
        // The length check comes first, so the loop indexes only entries that have all the
        // expected positions; the first bad value ends the loop through ok.
        bool ok = entry.is_array() && entry.size() == width;
        for (size_t i = 0; ok && i < width; ++i) {
            const Json& v = entry[i];
            if (*(isInt.begin() + i)) {
                auto n = engine::JsonReader::ToInteger<std::int32_t>(v);
                ok = n.has_value();
                if (ok) values.push_back(*n);
            } else {
                ok = v.is_number();
                if (ok) values.push_back(v.get<double>());
            }
        }
        if (!ok) {
            GameLogger::LogError(fmt::format("{} row {} column {}: entry {} skipped, {} numbers expected",
                                             FlyCoinConfig::kTableName, row, column, entry.dump(), width));
            continue;
        }
        make(values);
    }
}

std::vector<FlyCoinSizeFactor> ParseSizes(const std::string& row, const char* column, const std::string& text,
                                          bool useFactor) {
    std::vector<FlyCoinSizeFactor> out;
    // With the entry [0, 10, 50, 1.5], multiples 1 to 10 match and 11 does not; the size is 75
    // when useFactor is set and 50 otherwise.
    ForEachEntry(row, column, text, {true, true, false, false}, [&](const std::vector<double>& v) {
        out.push_back({static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]),
                       static_cast<float>(v[2]), static_cast<float>(v[3]), useFactor});
    });
    return out;
}

}  // namespace

std::string FlyCoinCountRule::ToString() const {
    return fmt::format("m_min = {},m_max = {},m_num = {},m_lownum = {},m_R1 = {},m_R2 = {}", m_min, m_max,
                       m_num, m_lownum, m_R1, m_R2);
}

// Three bands of flying decide the outcome: above maxFlying no coins, up to maxTotal the largest
// rule that fits, and in between the rule for multiple 1. Rows without the limit switch use the
// plain lookup.
FlyCoinCountRule FlyCoinCountRule::SelectRule(std::int32_t multiple, std::int32_t flying) {
    const FlyCoinConfig& cfg = FlyCoinConfig::instance();
    const FlyCoinConfigItem* row = cfg.GetCurrentRow();
    if (!row || !row->useCoinNumLimit) return cfg.GetCountRule(multiple);
    const FlyCoinNumLimit limit =
        row->coinNumLimitList.empty() ? FlyCoinNumLimit{} : row->coinNumLimitList[0];
    // A rule with m_num 0, for which both layouts come out empty.
    if (limit.maxFlying < flying) return FlyCoinCountRule(0, 1, 0, 0, 0, 0, 0, false);
    if (limit.maxTotal >= flying) {
        FlyCoinCountRule rule;
        // Halves the multiple until its rule fits under maxTotal. With maxTotal 20, 15 flying and
        // multiple 8, a rule of 10 coins gives 25 and is refused; multiple 4 with 5 coins gives 20
        // and is taken. At multiple 1 the loop stops whatever the sum, so that rule may still go
        // over the limit.
        do {
            rule = cfg.GetCountRule(multiple);
            if (multiple <= 1) break;
            multiple /= 2;
        } while (limit.maxTotal < flying + rule.m_num);
        return rule;
    }
    return cfg.GetCountRule(1);
}

const std::vector<engine::Vector3>& FlyCoinCountRule::BuildPositions() {
    m_positions = m_randomPos ? RandomPositions() : FixedPositions(m_num);
    return m_positions;
}

std::vector<engine::Vector3> FlyCoinCountRule::FixedPositions(std::int32_t n) const {
    if (n <= 0) return {};
    if (n == 1) return {engine::Vector3(0, 0, 0)};
    if (n == 2) return {engine::Vector3(-m_R1, 0, 0), engine::Vector3(m_R1, 0, 0)};
    std::vector<engine::Vector3> out;
    out.reserve(static_cast<size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        // Starts at 90 degrees, the top, and goes round in equal steps. For n = 4 the angles are
        // 90, 180, 270 and 360: top, left, bottom, right. For n = 3 and radius 100 the slots are
        // about (0, 100), (-86.6, -50) and (86.6, -50).
        const double a = (90.0 + i * 360.0 / n) * M_PI / 180.0;
        // Rounded off at the axes, so the slots on them sit exactly there.
        auto clean = [](double v) { return std::abs(v) < 1e-4 ? 0.0f : static_cast<float>(v); };
        out.emplace_back(clean(m_R1 * std::cos(a)), clean(m_R1 * std::sin(a)), 0.0f);
    }
    return out;
}

// Each call draws new offsets, so callers that need the same layout again must keep the result.
// The y range starts at 0, which keeps the slots at or above the spawn point.
std::vector<engine::Vector3> FlyCoinCountRule::RandomPositions() const {
    std::vector<engine::Vector3> out;
    for (std::int32_t i = 0; i < m_num; ++i)
        out.emplace_back(engine::Random::Range(-m_R1, m_R1), engine::Random::Range(0.0f, m_R2), 0.0f);
    return out;
}

// A random layout takes its count from m_num, so there n matters only for the test against zero.
// The result is a copy; m_positions keeps the same layout until the next build.
std::optional<std::vector<engine::Vector3>> FlyCoinCountRule::PositionsFor(std::int32_t n) {
    if (n <= 0) return std::nullopt;
    m_positions = m_randomPos ? RandomPositions() : FixedPositions(n);
    return m_positions;
}

// GetTypeRow looks rows up by this same enum name, so the two must keep using the same conversion.
std::string FlyCoinConfigItem::GetKey() const {
    return CfgEnumName(flyCoinType);
}

// Needs the plain columns filled beforehand, since the factor switches and randomPos are copied
// into the parsed entries here. Changing those flags on the row later does not reach the lists.
void FlyCoinConfigItem::OnItemParsed() {
    const std::string row = GetKey();
    coinScaleList = ParseSizes(row, "coinScales", coinScales, useCoinScaleFactor);
    numScaleList = ParseSizes(row, "numScales", numScales, useNumScaleFactor);
    // Entries are appended below, so the list is emptied first to keep a second parse from
    // doubling them.
    coinNumAndPosList.clear();
    ForEachEntry(row, "coinNumAndPos", coinNumAndPos, {true, true, true, true, false, false, false},
                 [&](const std::vector<double>& v) {
                     coinNumAndPosList.emplace_back(
                         static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]),
                         static_cast<std::int32_t>(v[2]), static_cast<std::int32_t>(v[3]),
                         static_cast<float>(v[4]), static_cast<float>(v[5]), static_cast<float>(v[6]),
                         randomPos);
                 });
    coinNumLimitList.clear();
    ForEachEntry(row, "coinNumLimit", coinNumLimit, {true, true}, [&](const std::vector<double>& v) {
        coinNumLimitList.push_back({static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1])});
    });
    while (coinNumLimitList.size() < 2) coinNumLimitList.push_back({});
}

FlyCoinConfig& FlyCoinConfig::instance() {
    static FlyCoinConfig s;
    return s;
}

void FlyCoinConfig::LoadTable() {
    SetTable(std::make_unique<ConfigFile<FlyCoinConfigItem>>(kTableName, true));
}

// The current row points into the old table and speedLogged_ holds addresses of its rows, so both
// are dropped before that table is destroyed. Otherwise the row pointer would dangle, and a new
// row at a reused address could miss its log line. SelectType must be called again afterwards.
void FlyCoinConfig::SetTable(std::unique_ptr<ConfigFile<FlyCoinConfigItem>> table) {
    m_curFlyCoinCfgData = nullptr;
    speedLogged_.clear();
    m_cfgFile = std::move(table);
}

// The result is stored even when it is null; the getters then return zero values, GetCoinSize the
// default size and GetCountRule its one-coin rule.
void FlyCoinConfig::SelectType(FlyCoinType type) {
    m_curFlyCoinCfgData = GetTypeRow(type);
    GameLogger::Assert(m_curFlyCoinCfgData != nullptr, "m_curFlyCoinCfgData == null");
}

// Does not load the table by itself: until LoadTable or SetTable has run, the answer is null for
// every type.
const FlyCoinConfigItem* FlyCoinConfig::GetTypeRow(FlyCoinType type) const {
    return m_cfgFile ? m_cfgFile->GetItem(CfgEnumName(type)) : nullptr;
}

// The returned map belongs to the table, so the pointer must not be kept across SetTable or
// LoadTable.
const ConfigFile<FlyCoinConfigItem>::ItemMap* FlyCoinConfig::GetAllRows() {
    if (!m_cfgFile) LoadTable();
    return m_cfgFile ? &m_cfgFile->GetAllItems() : nullptr;
}

std::vector<FlyCoinSizeFactor> FlyCoinConfig::coinScales() const {
    return m_curFlyCoinCfgData ? m_curFlyCoinCfgData->coinScaleList : std::vector<FlyCoinSizeFactor>{};
}

std::vector<FlyCoinCountRule> FlyCoinConfig::coinNumAndPos() const {
    return m_curFlyCoinCfgData ? m_curFlyCoinCfgData->coinNumAndPosList : std::vector<FlyCoinCountRule>{};
}

float FlyCoinConfig::GetCoinSize(std::int32_t multiple) const {
    // Ranges exclude their lower bound, so a range starting at 0 covers 1 but not 0; raising small
    // multiples to 1 lets them match it.
    if (multiple < 1) multiple = 1;
    if (m_curFlyCoinCfgData)
        for (const FlyCoinSizeFactor& s : m_curFlyCoinCfgData->coinScaleList)
            if (s.Matches(multiple)) return s.scaledSize();
    return kDefaultCoinSize;
}

// Ranges may overlap; the earlier entry in the column wins. The copy lets the caller build
// positions without touching the table's row.
FlyCoinCountRule FlyCoinConfig::GetCountRule(std::int32_t multiple) const {
    if (multiple < 1) multiple = 1;
    if (m_curFlyCoinCfgData)
        for (const FlyCoinCountRule& r : m_curFlyCoinCfgData->coinNumAndPosList)
            if (r.Matches(multiple)) return r;
    // One coin at the spawn point, so a multiple outside all the ranges still shows something.
    return FlyCoinCountRule(0, 1, 1, 1, 0, 0, 0, false);
}

bool FlyCoinConfig::CheckFlySpeed(const FlyCoinConfigItem& row) {
    if (row.flySpeed > 0) return true;
    // insert reports true only when the row was not in the set yet, which limits the log to one
    // line per row although the check may run for each coin.
    if (speedLogged_.insert(&row).second)
        GameLogger::LogError(fmt::format("{} row {}: flySpeed {} <= 0, coins arrive at once", kTableName,
                                         row.GetKey(), row.flySpeed));
    return false;
}

}  // namespace client
