/*
 * Turns relative resource paths into typed, cached assets. A load checks the path, looks in the
 * current session's entries, copies the loader for the wanted type, finds and reads the file under
 * the content root, runs the loader and stores the result. Entries and root belong to the session
 * and its mutex; loaders are shared by the whole process under a mutex of their own. Files are
 * read and loaders run with neither lock held.
 */
#include "engine/platform/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "SessionState.h"
#include "engine/base/TypeName.h"
#include "engine/platform/Session.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The loaders are code, the same for every session: registered once for the process.
struct Loaders {
    std::mutex mutex;
    std::unordered_map<std::type_index,
                       std::function<std::shared_ptr<const void>(const std::string&, const std::string&)>>
        byType;
};

// Built on first use, so a loader can be registered even during static initialisation of another
// source file.
Loaders& L() {
    static Loaders loaders;
    return loaders;
}

// The content folder and the assets of the current session.
detail::ResourceState& S() {
    return Session::Current().resourceState();
}

using Entry = detail::ResourceEntry;
using State = detail::ResourceState;

// Tried in this order and appended, not substituted: "ui/menu" looks for ui/menu.json before
// ui/menu.txt.
constexpr const char* kExtensions[] = {".json", ".txt", ""};

std::optional<fs::path> ExecutableFolder() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return std::nullopt;
    buf[n] = '\0';
    return fs::path(buf).parent_path();
}

bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw fs::filesystem_error("Resources: cannot read", file, std::make_error_code(std::errc::io_error));
    }
    std::ostringstream out;
    // An empty file sets failbit on out, not on in, so it comes back as an empty string.
    out << in.rdbuf();
    if (in.bad()) {
        throw fs::filesystem_error("Resources: cannot read", file, std::make_error_code(std::errc::io_error));
    }
    return std::move(out).str();
}

fs::path CurrentRoot() {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (s.root)
            return *s.root;
    }
    // Searched without the lock, since it touches the file system; a root set by another thread
    // meanwhile wins, hence the second check.
    fs::path found = Resources::DefaultRoot();
    std::lock_guard lock(s.mutex);
    if (!s.root)
        s.root = std::move(found);
    return *s.root;
}

// Expects a path that passed CheckPath: an absolute one would replace root in the join. Folders do
// not count as matches.
std::optional<fs::path> Resolve(std::string_view path) {
    const fs::path root = CurrentRoot();
    for (const char* ext : kExtensions) {
        fs::path candidate = root / fs::path(std::string(path) + ext);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.root = root;
    // Assets read under the old root must not answer for the new one; registered assets stay.
    std::erase_if(s.entries, [](const auto& item) { return item.second.fromFile; });
}

fs::path Resources::Root() {
    return CurrentRoot();
}

// First match wins: the environment variable (taken without checking that the folder exists),
// content beside the executable, the compiled-in folder, then content under the working directory.
fs::path Resources::DefaultRoot() {
    if (const char* env = std::getenv("VEXMOOR_CONTENT_DIR"); env != nullptr && *env != '\0')
        return fs::path(env);
    if (auto exe = ExecutableFolder()) {
        if (IsFolder(*exe / "content"))
            return *exe / "content";
    }
#ifdef VEXMOOR_SOURCE_CONTENT_DIR
    if (IsFolder(VEXMOOR_SOURCE_CONTENT_DIR))
        return fs::path(VEXMOOR_SOURCE_CONTENT_DIR);
#endif
    return fs::current_path() / "content";
}

void Resources::CheckPath(std::string_view path) {
    auto refuse = [&](const char* why) {
        std::string shown;
        // A NUL would cut the message short in what().
        for (char c : path)
            shown += (c == '\0') ? '?' : c;
        throw UnsafeResourcePathError("unsafe resource path \"" + shown + "\": " + why);
    };
    if (path.empty())
        refuse("empty");
    if (path.front() == '/')
        refuse("absolute");
    if (path.find('\\') != std::string_view::npos)
        refuse("backslash");
    if (path.find('\0') != std::string_view::npos)
        refuse("NUL byte");
    std::size_t start = 0;
    // The <= lets a trailing slash be seen: for "a/" start reaches 2, the size, and the last part
    // is empty, so the path is refused.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty())
            refuse("empty component");
        if (part == "." || part == "..")
            refuse("relative component");
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
}

// Gives null when no file matches or the loader returns null; neither is cached, so the next call
// tries again. Types are compared exactly, with no conversion to a base.
std::shared_ptr<const void> Resources::LoadErased(std::string_view path, const std::type_info& type) {
    CheckPath(path);
    State& s = S();
    const std::type_index wanted(type);
    ErasedLoader loader;
    {
        std::lock_guard lock(s.mutex);
        auto it = s.entries.find(path);
        if (it != s.entries.end()) {
            if (it->second.type != wanted) {
                throw InvalidCastError("resource \"" + std::string(path) + "\" is a " + it->second.typeName +
                                       ", not a " + TypeName(type));
            }
            return it->second.asset;
        }
    }
    {
        Loaders& loaders = L();
        std::lock_guard lock(loaders.mutex);
        auto found = loaders.byType.find(wanted);
        // Copied so that the loader runs unlocked and may itself load resources or register
        // loaders.
        if (found != loaders.byType.end())
            loader = found->second;
    }
    const std::optional<fs::path> file = Resolve(path);
    if (!file)
        return nullptr;
    if (!loader) {
        throw InvalidCastError("resource \"" + std::string(path) + "\" cannot be loaded as " +
                               TypeName(type) + ": no loader is registered for that type");
    }
    const std::string text = ReadFile(*file);
    std::shared_ptr<const void> asset;
    // Errors that already have a resource type, such as those of a nested load, pass unchanged;
    // other standard exceptions are wrapped with path, file and type.
    try {
        asset = loader(text, std::string(path));
    } catch (const InvalidCastError&) {
        throw;
    } catch (const UnsafeResourcePathError&) {
        throw;
    } catch (const ResourceLoadError&) {
        throw;
    } catch (const std::exception& e) {
        throw ResourceLoadError("resource \"" + std::string(path) + "\" (" + file->string() + ") as " +
                                TypeName(type) + ": " + e.what());
    }
    if (!asset)
        return nullptr;
    std::lock_guard lock(s.mutex);
    // If two threads load the same path as the same type at once, the first entry stays and both
    // get that asset.
    auto [it, inserted] =
        s.entries.try_emplace(std::string(path), Entry{wanted, TypeName(type), asset, true});
    if (!inserted && it->second.type != wanted) {
        // Another thread put a different asset there while this one was loading.
        throw InvalidCastError("resource \"" + std::string(path) + "\" is a " + it->second.typeName +
                               ", not a " + TypeName(type));
    }
    return it->second.asset;
}

void Resources::RegisterLoaderErased(const std::type_info& type, ErasedLoader loader) {
    Loaders& loaders = L();
    std::lock_guard lock(loaders.mutex);
    if (loader) {
        loaders.byType[std::type_index(type)] = std::move(loader);
    } else {
        loaders.byType.erase(std::type_index(type));
    }
}

void Resources::RegisterErased(std::string_view path, const std::type_info& type,
                               std::shared_ptr<const void> asset) {
    CheckPath(path);
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(path);
    // Null removes the entry, even one loaded from a file.
    if (!asset) {
        if (it != s.entries.end())
            s.entries.erase(it);
        return;
    }
    Entry entry{std::type_index(type), TypeName(type), std::move(asset), false};
    if (it != s.entries.end()) {
        it->second = std::move(entry);
    } else {
        s.entries.emplace(std::string(path), std::move(entry));
    }
}

// Only an entry stored as std::string is used; otherwise the file is read again at each call and
// not cached.
std::optional<std::string> Resources::LoadText(std::string_view path) {
    CheckPath(path);
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        auto it = s.entries.find(path);
        if (it != s.entries.end() && it->second.type == std::type_index(typeid(std::string))) {
            return *static_cast<const std::string*>(it->second.asset.get());
        }
    }
    const std::optional<fs::path> file = Resolve(path);
    if (!file)
        return std::nullopt;
    return ReadFile(*file);
}

// Looks at files only, so an asset that was merely registered gives nullopt.
std::optional<fs::path> Resources::Find(std::string_view path) {
    CheckPath(path);
    return Resolve(path);
}

bool Resources::Exists(std::string_view path) {
    CheckPath(path);
    {
        State& s = S();
        std::lock_guard lock(s.mutex);
        if (s.entries.find(path) != s.entries.end())
            return true;
    }
    return Resolve(path).has_value();
}

void Resources::UnloadAll() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Callers that still hold an asset keep it alive through their shared_ptr; the next load reads
    // the file anew.
    std::erase_if(s.entries, [](const auto& item) { return item.second.fromFile; });
}

}  // namespace engine
