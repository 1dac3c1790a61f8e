/*
 * Reads operations line by line, evaluates each and writes one result line. Run skips blank lines
 * and passes the others to EvaluateLine, which splits the fields, looks up the operation, checks
 * the operand count, parses each operand and calls the evaluator. A failure comes back as an empty
 * optional with the reason in error, and Run stops there.
 */
#include "pellum_eval_run.h"

#include "pellum_eval_ops.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

namespace Pellum::Mathematics::Eval {
namespace {

bool IsBlank(char c) {
    // Counting the carriage return as blank lets lines with CRLF endings parse.
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    // The fields are views into line, so they must not outlive its text.
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

bool ParseHex(std::string_view text, uint32_t& value) {
    // The prefix is removed only at the full ten characters, so 0x123456, eight long, keeps its x
    // and fails the digit test.
    if (text.size() == 10 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (text.size() != 8)
        return false;
    for (char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit)
            return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParseDecimal(std::string_view text, uint32_t& value) {
    // from_chars does not accept a leading plus, so it is stripped first; without the next test,
    // +-5 would then pass as -5.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-')
            return false;  // "+-5"
    }
    int32_t parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, 10);
    // Rejects trailing characters and values outside int32, such as 2147483648.
    if (ec != std::errc{} || end != text.data() + text.size())
        return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

}  // namespace

std::optional<std::string> EvaluateLine(std::string_view line, std::string& error) {
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.empty()) {
        error = "empty line";
        return std::nullopt;
    }
    const EvalOp* op = FindEvalOp(fields[0]);
    if (op == nullptr) {
        error = "unknown operation '" + std::string(fields[0]) + "'";
        return std::nullopt;
    }
    // Must precede evaluation, because evaluators index operands unchecked.
    if (fields.size() - 1 != op->operands.size()) {
        error = "'" + op->name + "' takes " + std::to_string(op->operands.size()) + " operand(s), got " +
                std::to_string(fields.size() - 1);
        return std::nullopt;
    }
    std::vector<uint32_t> operands(op->operands.size());
    for (size_t i = 0; i < operands.size(); ++i) {
        const std::string_view text = fields[i + 1];
        const bool hex = op->operands[i] == OperandKind::Hex;
        if (!(hex ? ParseHex(text, operands[i]) : ParseDecimal(text, operands[i]))) {
            error = "operand " + std::to_string(i + 1) + " '" + std::string(text) + "' is not " +
                    (hex ? "an 8-digit hex number" : "a decimal int32");
            return std::nullopt;
        }
    }
    return op->evaluate(operands);
}

int Run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    // The increment also runs on continue, so skipped blank lines still count in reported line
    // numbers.
    for (long number = 1; std::getline(in, line); ++number) {
        if (SplitFields(line).empty())
            continue;
        std::string error;
        const std::optional<std::string> result = EvaluateLine(line, error);
        if (!result) {
            // Flushing first puts earlier results out before the error message.
            out.flush();
            err << "pellum-eval: line " << number << ": " << error << '\n';
            return 2;
        }
        out << *result << '\n';
    }
    out.flush();
    return 0;
}

}  // namespace Pellum::Mathematics::Eval
