#pragma once
// What every local client stand-in shares: the record of its calls, failures on request and scripted answers.
//
// Calls are recorded in order as an operation name and its arguments in text form; secrets (API keys, dev
// keys) are never recorded in clear, only whether one was given (see Redacted). A test asks for an operation
// to fail (every time, or the next n times); a failing synchronous operation throws ClientError, a failing
// asynchronous one answers with its failure. Answers of asynchronous operations come at once, later (queued
// until the test delivers them) or never, by the answer mode.
//
// Safe to use from several threads: the state is locked, answers run outside the lock.

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace clients {

// A client operation failed (a stand-in asked to fail, or a call the client refuses).
class ClientError : public std::runtime_error {
public:
    explicit ClientError(const std::string& message) : std::runtime_error(message) {}
};

struct CallRecord {
    std::string operation;
    std::vector<std::string> arguments;

    // "Operation(arg1, arg2)".
    std::string ToString() const;
    friend bool operator==(const CallRecord&, const CallRecord&) = default;
};

enum class AnswerMode {
    AtOnce,  // the answer runs inside the call that asked for it
    Later,   // the answer waits until DeliverNext / DeliverPending
    Never,   // the answer is dropped
};

// The text recorded in place of a secret: "<secret>" when one was given, "<empty>" otherwise.
std::string Redacted(std::string_view secret);
// "True" / "False".
std::string BoolText(bool value);

class ClientScript {
public:
    // `vendor` names the client in failure messages ("AppMetrica").
    explicit ClientScript(std::string vendor);
    ClientScript(const ClientScript&) = delete;
    ClientScript& operator=(const ClientScript&) = delete;

    const std::string& Vendor() const noexcept { return vendor_; }

    // --- the call record
    void Record(std::string operation, std::vector<std::string> arguments = {});
    std::vector<CallRecord> Calls() const;
    // The operation names in call order.
    std::vector<std::string> Operations() const;
    std::size_t CountOf(std::string_view operation) const;
    void ClearCalls();

    // --- failures on request
    // `operation` fails on every call until StopFailing.
    void FailAlways(std::string operation);
    // `operation` fails on its next `times` calls.
    void FailNext(std::string operation, int times = 1);
    void StopFailing(std::string_view operation);
    // Whether this call of `operation` fails; consumes one of the FailNext calls.
    bool ShouldFail(std::string_view operation);
    // Throws ClientError("<vendor>: <operation> failed") when this call of `operation` fails.
    void ThrowIfFailing(std::string_view operation);

    // --- scripted answers
    void SetAnswerMode(AnswerMode mode);
    AnswerMode GetAnswerMode() const;
    // Hands an answer over by the current mode: runs it now, queues it, or drops it.
    void Answer(std::function<void()> answer);
    std::size_t PendingAnswerCount() const;
    std::size_t DroppedAnswerCount() const;
    // Runs the oldest queued answer; false when none is queued.
    bool DeliverNext();
    // Runs every queued answer in order, including answers queued while delivering; returns how many ran.
    std::size_t DeliverPending();

private:
    const std::string vendor_;
    mutable std::mutex mutex_;
    std::vector<CallRecord> calls_;
    std::map<std::string, int, std::less<>> failures_;  // remaining failures; negative: always
    AnswerMode mode_ = AnswerMode::AtOnce;
    std::vector<std::function<void()>> pending_;
    std::size_t dropped_ = 0;
};

}  // namespace clients
