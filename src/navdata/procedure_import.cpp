#include "navdata/procedure_import.h"

#include "navdata/import_tables.h"
#include "navdata/navdata_file.h"
#include "navdb/leg_tables.h"
#include "platform/fields.h"

namespace {

// By ProcedureType.
constexpr std::array<std::string_view, 4> kHeaderWords = {"SID", "STAR", "APPTR", "FINAL"};

SqlValue ReadField(Fields& fields, std::string LegDetails::*) {
    return fields.Text();
}

SqlValue ReadField(Fields& fields, int32_t LegDetails::*) {
    return fields.Int();
}

SqlValue ReadField(Fields& fields, double LegDetails::*) {
    return fields.Real();
}

// A procedure file is a run of headers, each followed by its legs.
class ProcedureReader {
public:
    explicit ProcedureReader(ImportTables& tables) : tables_(tables) {}

    void ImportLine(std::string_view line) {
        Fields fields(line);
        const std::string_view word = fields.Text();
        const std::span<const LegTable> legTables = LegTables();
        const auto leg = std::ranges::find(legTables, word, &LegTable::Letters);
        if (leg != legTables.end()) {
            ImportLeg(*leg, fields);
        } else if (const auto header = std::ranges::find(kHeaderWords, word);
                   header != kHeaderWords.end()) {
            type_ = static_cast<ProcedureType>(header - kHeaderWords.begin());
            ImportHeader(fields);
        }
    }

private:
    void ImportHeader(Fields& fields) {
        row_ = {fields.Text(), fields.Text()};  // the name, and a runway or a transition
        // A SID or a STAR goes on with its segment type, a transition with its fix, and a final
        // approach with its type letter and the index of its missed approach point.
        if (type_ >= ProcedureType::ApproachTransition) row_.emplace_back(fields.Text());
        if (type_ != ProcedureType::ApproachTransition) row_.emplace_back(fields.Int());
        const int32_t id = tables_.Of(type_).Append(row_);
        tables_.Procedure.Append({tables_.Airport.LastId(), static_cast<int32_t>(type_), id});
    }

    void ImportLeg(const LegTable& table, Fields& fields) {
        // A hold's last column, the unit of its length, stands at the very end of the line.
        const bool isHold = table.Code >= LegCode::HF;
        row_.clear();
        for (const LegColumn& column :
             std::span(table.Columns).first(table.Columns.size() - isHold)) {
            row_.push_back(
                std::visit([&](auto member) { return ReadField(fields, member); }, column.Member));
        }
        TableWriter& details = tables_.Of(table.Code);
        tables_.WaypointType.Append({
            static_cast<int32_t>(type_), tables_.Of(type_).LastId(),
            static_cast<int32_t>(table.Code), details.LastId() + 1,  // where its details will be
            fields.Int(), fields.Int(), fields.Int(),                // altitude constraint
            fields.Int(), fields.Int(), fields.Int(),                // speed constraint
            fields.Int(), fields.Int()                               // special fix, overfly
        });
        if (isHold) row_.emplace_back(fields.Int());
        details.Append(row_);
    }

    ImportTables& tables_;
    ProcedureType type_ = ProcedureType::Sid;
    std::vector<SqlValue> row_;
};

}  // namespace

bool ImportProcedures(ImportTables& tables, const std::filesystem::path& path) {
    NavDataFile file(path);
    ProcedureReader reader(tables);
    while (const std::optional<std::string_view> line = file.ReadLine()) {
        reader.ImportLine(*line);
    }
    return !file.HasFailed();
}
