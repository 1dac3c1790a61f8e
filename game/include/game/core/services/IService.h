#pragma once
// Marker of everything the ServiceContainer holds.

namespace Vexmoor {

class IService {
public:
    virtual ~IService() = default;

protected:
    IService() = default;
    IService(const IService&) = default;
    IService& operator=(const IService&) = default;
};

}  // namespace Vexmoor
