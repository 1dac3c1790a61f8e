#pragma once
// Application resources: read-only assets shipped in the content folder, looked up by a path relative to that
// folder without extension ("Ottaro/OttaroSDKSettings" finds "Ottaro/OttaroSDKSettings.json", then ".txt",
// then the exact name).
//
// Typed assets are built from the file text by a loader registered per type (usually parsing JSON) and cached
// by path, so every Load of a path returns the same object. A path holds one asset of one type: loading it as
// another type throws InvalidCastError, as does loading a file as a type that has no loader. Code may also
// put an in-memory asset under a path (built-ins, tests) with Register.
//
// The content folder and the assets (loaded and registered) belong to the current session (see Session.h): a
// new session starts with none; the loaders are registered once for the process. The content folder is, in
// order: the one given to SetRoot; the environment variable VEXMOOR_CONTENT_DIR; "content" beside the
// executable; the source tree's "content" folder (development builds).
// All members are safe to call from any thread. Loaders run outside the lock and may load other resources.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

// A resource asked for as a type it does not have (or as a type no loader can build).
class InvalidCastError : public std::bad_cast {
public:
    explicit InvalidCastError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A resource path that is empty, absolute, or leaves the content folder ("..", "." or empty components,
// backslashes, NUL bytes).
class UnsafeResourcePathError : public std::invalid_argument {
public:
    explicit UnsafeResourcePathError(const std::string& message) : std::invalid_argument(message) {}
};

// A loader failed to build an asset from its file (for example malformed JSON).
class ResourceLoadError : public std::runtime_error {
public:
    explicit ResourceLoadError(const std::string& message) : std::runtime_error(message) {}
};

class Resources {
public:
    Resources() = delete;

    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& text, const std::string& path)>;

    // Makes `root` the content folder and drops every asset loaded from files (registered assets stay).
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();
    // The folder found from the environment, the executable's location or the source tree (see above).
    static std::filesystem::path DefaultRoot();

    // The asset at `path` as a T: nullptr when no such resource exists.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadErased(path, typeid(T)));
    }

    // Registers (replaces) the loader that builds a T from a file's text. A loader returning nullptr means
    // "no asset"; one that throws makes Load throw ResourceLoadError.
    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        if (!loader) {
            RegisterLoaderErased(typeid(T), {});
            return;
        }
        RegisterLoaderErased(typeid(T),
                             [fn = std::move(loader)](const std::string& text, const std::string& path) {
                                 return std::shared_ptr<const void>(fn(text, path));
                             });
    }

    // Registers a loader that parses the text as JSON and converts it with T's nlohmann from_json.
    template <class T>
    static void RegisterJsonLoader() {
        RegisterLoader<T>([](const std::string& text, const std::string&) {
            return std::make_shared<T>(nlohmann::json::parse(text).template get<T>());
        });
    }

    // Puts `asset` under `path` as a T (replacing whatever was there); a null asset removes the entry.
    template <class T>
    static void Register(std::string_view path, std::shared_ptr<T> asset) {
        RegisterErased(path, typeid(T), std::shared_ptr<const void>(std::move(asset)));
    }

    // The text of the resource file at `path`, or of a std::string registered there; nothing when absent.
    static std::optional<std::string> LoadText(std::string_view path);
    // The file a path resolves to, if any.
    static std::optional<std::filesystem::path> Find(std::string_view path);
    // Whether Load of some type could find something at `path` (registered, cached or a file).
    static bool Exists(std::string_view path);
    // Throws UnsafeResourcePathError unless `path` is a safe relative resource path.
    static void CheckPath(std::string_view path);

    // Drops the assets loaded from files; they are read again on their next Load.
    static void UnloadAll();

private:
    using ErasedLoader = std::function<std::shared_ptr<const void>(const std::string&, const std::string&)>;

    static std::shared_ptr<const void> LoadErased(std::string_view path, const std::type_info& type);
    static void RegisterLoaderErased(const std::type_info& type, ErasedLoader loader);
    static void RegisterErased(std::string_view path, const std::type_info& type,
                               std::shared_ptr<const void> asset);
};

}  // namespace engine
