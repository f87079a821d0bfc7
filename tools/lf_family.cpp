// lf_family TEMPLATE.svg.in TABLE.tsv OUTDIR
//
// Expands one SVG template into a family of bitmaps that share a design
// (cards, signs, tiles, small and large pairs).  The table is tab-separated:
// its first line names the columns, the first column is `id`, and every
// further line is one bitmap.  Each `@column@` in the template is replaced by
// that row's value (written as it should appear in the XML, e.g. `&amp;`),
// and the result is written to OUTDIR/<id>.svg.  Blank lines and lines
// starting with `#` are skipped.  A placeholder the table does not name, a
// row with the wrong number of fields or a repeated id fails the build.
// SVGs in OUTDIR that the table no longer names are removed.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "svg_info.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "lf_family: %s\n", message.c_str());
    return 1;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Replaces every @name@ whose name is a column; reports the first @name@
// that is not one.
bool Expand(const std::string& tmpl, const std::vector<std::string>& columns, const std::vector<std::string>& row,
            std::string& out, std::string& unknown) {
    out.clear();
    size_t i = 0;
    while (i < tmpl.size()) {
        if (tmpl[i] == '@') {
            size_t j = i + 1;
            while (j < tmpl.size() && IsNameChar(tmpl[j])) ++j;
            if (j > i + 1 && j < tmpl.size() && tmpl[j] == '@') {
                std::string name = tmpl.substr(i + 1, j - i - 1);
                size_t k = 0;
                while (k < columns.size() && columns[k] != name) ++k;
                if (k == columns.size()) {
                    unknown = name;
                    return false;
                }
                out += row[k];
                i = j + 1;
                continue;
            }
        }
        out += tmpl[i++];
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: lf_family TEMPLATE.svg.in TABLE.tsv OUTDIR");
    std::string tmplPath = argv[1], tablePath = argv[2], outDir = argv[3];
    std::string tmpl, table;
    if (!lftools::ReadFile(tmplPath, tmpl)) return Fail(tmplPath + ": cannot be read");
    if (!lftools::ReadFile(tablePath, table)) return Fail(tablePath + ": cannot be read");

    std::vector<std::string> columns;
    std::set<int> ids;
    size_t pos = 0;
    int lineNo = 0;
    while (pos < table.size()) {
        size_t nl = table.find('\n', pos);
        std::string line = table.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? table.size() : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string where = tablePath + ":" + std::to_string(lineNo);
        std::vector<std::string> fields = SplitTabs(line);
        if (columns.empty()) {
            if (fields[0] != "id") return Fail(where + ": the first column must be `id`");
            columns = fields;
            continue;
        }
        if (fields.size() != columns.size())
            return Fail(where + ": " + std::to_string(fields.size()) + " fields, the header names " +
                        std::to_string(columns.size()));
        auto id = lftools::IdFromFileName(fields[0]);
        if (!id || std::to_string(*id) != fields[0]) return Fail(where + ": `" + fields[0] + "` is not a resource id");
        if (!ids.insert(*id).second) return Fail(where + ": id " + fields[0] + " is repeated");
        std::string svg, unknown;
        if (!Expand(tmpl, columns, fields, svg, unknown))
            return Fail(tmplPath + ": placeholder @" + unknown + "@ is not a column of " + tablePath);
        std::string outPath = outDir + "/" + fields[0] + ".svg";
        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
        out << svg;
        if (!out.flush()) return Fail(outPath + ": cannot be written");
    }
    if (columns.empty()) return Fail(tablePath + ": no header line");
    // Rows removed from the table leave no bitmap behind.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(outDir, ec)) {
        auto id = lftools::IdFromFileName(entry.path().string());
        if (entry.path().extension() == ".svg" && !(id && ids.count(*id))) std::filesystem::remove(entry.path(), ec);
    }
    return 0;
}
