#pragma once

#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/settings/BMSConfig.h"

/// The base addresses of the two services. While one is empty, its requests fail at once.
struct ServiceAddresses {
    static inline std::string game, data;
};

/// The address of the remote configuration.
struct ADURLRequest {
    ADURLRequest(std::string _name, std::string _version) : appName(std::move(_name)), version(std::move(_version)) {}
    std::string ToURLString() const;

    std::string appName, version;
};

struct IpGeographicInfo {
    std::string ip_address, global, nation, nation_name_en, nation_name_en_abbr, province, city, district;
    JSON_MEMBERS(ip_address, global, nation, nation_name_en, nation_name_en_abbr, province, city, district)
};

/// Form posts to the services. Each callback gets the answer's text.
class NetManager : public Component {
public:
    using Callback = std::function<void(const std::string&)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    static inline Ref<NetManager> instance;

    void RequestServerTime(Callback succ, Callback fail);
    void RequestShareInfo(const std::string& open_id, Callback succ);
    void RequestShareHit(const std::string& open_id, const std::string& share_id, const std::string& hit_open_id,
                         Callback succ);
    void RequestIpGeographic(Callback succ);

    /// A post to a URL that is already in flight is dropped, without any callback. A failure, a time-out
    /// included, reaches `fail` with whatever text came back.
    Task WebFormPost(std::string url, Form fromDic, Callback succ, Callback fail = nullptr);

    template <class T>
    static T JsonToObject(const std::string& json) {
        return Utils::ReadBMSJson<T>(json);
    }

protected:
    void OnCreate() override;

private:
    std::set<std::string> requestList;
};
