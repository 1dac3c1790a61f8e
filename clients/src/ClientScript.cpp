/*
 * The scripting core of the local clients: it logs calls, decides which operations fail, and
 * controls when answers run. A client records a call, asks ShouldFail or ThrowIfFailing, and
 * passes its outcome to Answer, which runs, queues or drops it by the current mode. One mutex
 * guards this state, and answers run outside it.
 */
#include "clients/ClientScript.h"

#include <algorithm>
#include <utility>

namespace clients {

std::string CallRecord::ToString() const {
    std::string text = operation + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += arguments[i];
    }
    text += ")";
    return text;
}

// Keeps the text of a key out of the call log while still showing whether one was given.
std::string Redacted(std::string_view secret) {
    return secret.empty() ? "<empty>" : "<secret>";
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

ClientScript::ClientScript(std::string vendor) : vendor_(std::move(vendor)) {}

void ClientScript::Record(std::string operation, std::vector<std::string> arguments) {
    std::lock_guard lock(mutex_);
    calls_.push_back(CallRecord{std::move(operation), std::move(arguments)});
}

std::vector<CallRecord> ClientScript::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> ClientScript::Operations() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const auto& c : calls_)
        names.push_back(c.operation);
    return names;
}

std::size_t ClientScript::CountOf(std::string_view operation) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const CallRecord& c) { return c.operation == operation; }));
}

void ClientScript::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void ClientScript::FailAlways(std::string operation) {
    std::lock_guard lock(mutex_);
    // A negative count stands for failing without end; ShouldFail does not count it down.
    failures_[std::move(operation)] = -1;
}

void ClientScript::FailNext(std::string operation, int times) {
    std::lock_guard lock(mutex_);
    // Zero or less cancels the failure, including one set by FailAlways.
    if (times <= 0) {
        failures_.erase(operation);
        return;
    }
    failures_[std::move(operation)] = times;
}

void ClientScript::StopFailing(std::string_view operation) {
    std::lock_guard lock(mutex_);
    if (auto it = failures_.find(operation); it != failures_.end())
        failures_.erase(it);
}

// Asking uses up one counted failure, so a client should ask once per attempt. After
// FailNext("Init", 2) the answers are true, true, false; the entry is erased when its count
// reaches 0.
bool ClientScript::ShouldFail(std::string_view operation) {
    std::lock_guard lock(mutex_);
    auto it = failures_.find(operation);
    if (it == failures_.end())
        return false;
    if (it->second < 0)
        return true;
    if (--it->second == 0)
        failures_.erase(it);
    return true;
}

void ClientScript::ThrowIfFailing(std::string_view operation) {
    if (ShouldFail(operation))
        throw ClientError(vendor_ + ": " + std::string(operation) + " failed");
}

void ClientScript::SetAnswerMode(AnswerMode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

AnswerMode ClientScript::GetAnswerMode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

// The mode is read at the call. Switching it later neither runs nor drops answers already queued,
// and a new immediate answer can overtake them.
void ClientScript::Answer(std::function<void()> answer) {
    AnswerMode mode;
    {
        std::lock_guard lock(mutex_);
        mode = mode_;
        if (mode == AnswerMode::Later) {
            pending_.push_back(std::move(answer));
            return;
        }
        if (mode == AnswerMode::Never) {
            ++dropped_;
            return;
        }
    }
    // Run after the lock is released, because an answer may call Record or Answer, which take the
    // same mutex.
    if (answer)
        answer();
}

std::size_t ClientScript::PendingAnswerCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

std::size_t ClientScript::DroppedAnswerCount() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

// Delivers the oldest queued answer, whatever the mode is now. It leaves the queue before it runs,
// so an answer that throws is not delivered again. False means that the queue was empty.
bool ClientScript::DeliverNext() {
    std::function<void()> answer;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty())
            return false;
        answer = std::move(pending_.front());
        pending_.erase(pending_.begin());
    }
    if (answer)
        answer();
    return true;
}

std::size_t ClientScript::DeliverPending() {
    std::size_t delivered = 0;
    // Answers queued during delivery are delivered and counted as well, so an answer that always
    // queues another would keep this loop going.
    while (DeliverNext())
        ++delivered;
    return delivered;
}

}  // namespace clients
