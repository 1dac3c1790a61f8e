#pragma once
// A reference from one configuration asset to another, by resource path ("Configs/AudioDatabase"). The
// referenced asset is loaded through the engine's resources on first use and shared by every reference.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/TypeName.h"
#include "engine/platform/Resources.h"
#include "game/common/json/JsonCodec.h"

namespace Vexmoor {

// A reference that is empty or names no resource of its type.
class MissingAssetError : public std::runtime_error {
public:
    explicit MissingAssetError(const std::string& message) : std::runtime_error(message) {}
};

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const noexcept { return _path; }
    bool IsSet() const noexcept { return !_path.empty(); }

    // The referenced asset. Throws MissingAssetError when the reference is empty or the resource does not
    // exist; loading failures of the resource itself pass through.
    std::shared_ptr<const T> Get() const {
        if (_path.empty())
            throw MissingAssetError("empty reference to a " + engine::TypeName<T>());
        std::shared_ptr<const T> asset = engine::Resources::Load<T>(_path);
        if (!asset)
            throw MissingAssetError("no " + engine::TypeName<T>() + " at resource path \"" + _path + "\"");
        return asset;
    }

    const T& operator*() const { return *Get(); }

    friend bool operator==(const AssetRef& a, const AssetRef& b) noexcept { return a._path == b._path; }

private:
    std::string _path;
};

template <class T>
struct JsonCodec<AssetRef<T>> {
    static Json Write(const AssetRef<T>& ref) { return Json(ref.Path()); }
    static void Read(const Json& value, AssetRef<T>& out, JsonReadMode, const std::string& field) {
        out = AssetRef<T>(json_detail::ReadString(value, field));
    }
};

}  // namespace Vexmoor
