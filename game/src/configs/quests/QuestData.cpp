/*
 * Stores quests as JSON objects tagged with "Kind", so that a pointer to the base class comes back
 * as the right derived type. Write finds the type by dynamic_cast, and Read compares the tag with
 * fixed names and creates the matching class. The tag written is the quest's own Kind(), so that
 * string has to equal one of the names Read accepts.
 */
#include "game/configs/quests/QuestData.h"

namespace Vexmoor {

namespace {

// The quest is filled while still mutable and becomes a pointer to const on return; the caller's
// out changes only once reading has succeeded.
template <class T>
std::shared_ptr<const QuestData> ReadKind(const Json& value, JsonReadMode mode, const std::string& field) {
    auto quest = std::make_shared<T>();
    ReadJson(value, *quest, mode, field);
    return quest;
}

template <class T>
Json WriteKind(const QuestData& quest) {
    Json out = WriteJson(static_cast<const T&>(quest));
    Json tagged = Json::object();
    tagged["Kind"] = std::string(quest.Kind());
    // items() refers to the Json it is called on, so the fields are kept in a named local for the
    // whole loop.
    for (auto& [key, member] : out.items())
        tagged[key] = member;
    return tagged;
}

}  // namespace

Json JsonCodec<std::shared_ptr<const QuestData>>::Write(const std::shared_ptr<const QuestData>& quest) {
    if (!quest)
        return Json(nullptr);
    // dynamic_cast also matches subclasses, so a class derived from one of these must be tested
    // before its parent; the base QuestData is the fallback.
    if (dynamic_cast<const RushQuestData*>(quest.get()))
        return WriteKind<RushQuestData>(*quest);
    if (dynamic_cast<const StatQuestData*>(quest.get()))
        return WriteKind<StatQuestData>(*quest);
    if (dynamic_cast<const SummonQuestData*>(quest.get()))
        return WriteKind<SummonQuestData>(*quest);
    return WriteKind<QuestData>(*quest);
}

void JsonCodec<std::shared_ptr<const QuestData>>::Read(const Json& value,
                                                       std::shared_ptr<const QuestData>& out,
                                                       JsonReadMode mode, const std::string& field) {
    json_detail::CheckObject(value, field);
    const auto kindIt = value.find("Kind");
    if (kindIt == value.end())
        json_detail::Fail(json_detail::Member(field, "Kind"), "missing");
    const std::string kind = json_detail::ReadString(*kindIt, json_detail::Member(field, "Kind"));
    if (kind == "QuestData") {
        out = ReadKind<QuestData>(value, mode, field);
    } else if (kind == "RushQuestData") {
        out = ReadKind<RushQuestData>(value, mode, field);
    } else if (kind == "StatQuestData") {
        out = ReadKind<StatQuestData>(value, mode, field);
    } else if (kind == "SummonQuestData") {
        out = ReadKind<SummonQuestData>(value, mode, field);
    } else {
        json_detail::Fail(json_detail::Member(field, "Kind"), "\"" + kind + "\" is not a kind of quest");
    }
}

}  // namespace Vexmoor
