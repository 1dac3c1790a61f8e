#pragma once
// The read-evaluate-print loop of pellum-eval, separate from main() so tests can drive it with streams.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Pellum::Mathematics::Eval {

// Evaluates one input line "OP OPERAND [OPERAND]". Returns the output line, or nullopt with `error` set when
// the line is malformed (unknown operation, wrong operand count, an operand that does not parse).
std::optional<std::string> EvaluateLine(std::string_view line, std::string& error);

// Reads lines from `in` until its end and prints one result line per input line to `out`, in input order;
// blank lines are skipped. At the first malformed line it prints "pellum-eval: line N: <reason>" to `err`,
// stops and returns 2; otherwise returns 0.
int Run(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace Pellum::Mathematics::Eval
