#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace client {

// What the client knows about the local player. The refresh token is kept in
// the stored settings only in protected (encrypted) form. Main thread only.
class MyInfoMgr {
public:
    static MyInfoMgr& instance();

    // Listens to "ON_SDK_QUERY_MY_LOCATION_INFO".
    void Init();

    const std::optional<std::string>& uid() const { return uid_; }
    void SetUid(std::optional<std::string> uid) { uid_ = std::move(uid); }
    std::int32_t memberId() const { return memberId_; }
    void SetMemberId(std::int32_t id) { memberId_ = id; }
    // Empty until the player's information has arrived.
    const std::string& nickName() const { return nickName_; }
    void SetNickName(std::string name) { nickName_ = std::move(name); }
    // The device advertising id; empty when unknown.
    const std::string& oaid() const { return oaid_; }
    void SetOaid(std::string oaid);

    // Login identities the platform SDK sets.
    const std::optional<std::string>& openKey() const { return openKey_; }
    void SetOpenKey(std::optional<std::string> v) { openKey_ = std::move(v); }
    const std::optional<std::string>& pf() const { return pf_; }
    void SetPf(std::optional<std::string> v) { pf_ = std::move(v); }
    const std::optional<std::string>& pfKey() const { return pfKey_; }
    void SetPfKey(std::optional<std::string> v) { pfKey_ = std::move(v); }
    const std::optional<std::string>& sdkOpenId() const { return sdkOpenId_; }
    void SetSdkOpenId(std::optional<std::string> v) { sdkOpenId_ = std::move(v); }
    const std::optional<std::string>& openId() const { return openId_; }
    void SetOpenId(std::optional<std::string> v) { openId_ = std::move(v); }
    const std::optional<std::string>& accessToken() const { return accessToken_; }
    void SetAccessToken(std::optional<std::string> v) { accessToken_ = std::move(v); }
    const std::string& gender() const { return gender_; }
    void SetGender(std::string v) { gender_ = std::move(v); }
    const std::optional<std::string>& headUrl() const { return headUrl_; }
    // Dispatches "UPDATE_USER_HEAD_ICON" with the address and stores it under MyHeadUrl.
    void SetHeadUrl(std::optional<std::string> url);

    const std::optional<std::string>& refreshToken() const { return refreshToken_; }
    // Holds a changed token and stores it (an empty one is not stored).
    void SetRefreshToken(std::optional<std::string> token);

    // Stores the held token in protected form; nothing for an empty one.
    void SetLoacalRefreshToken();
    // The stored token in clear, or the empty text.
    std::string GetLocalRefreshToken();
    void ClearLoacalRefreshToken();

    const std::string& country() const { return country_; }
    const std::string& province() const { return province_; }
    const std::string& city() const { return city_; }
    const std::string& cityCode() const { return cityCode_; }

private:
    void OnLocationInfo(const engine::ValueList& args);

    std::optional<std::string> uid_;
    std::int32_t memberId_ = 0;
    std::string nickName_;
    std::string oaid_ = "00000000";
    std::optional<std::string> refreshToken_;
    std::optional<std::string> openKey_, pf_, pfKey_, sdkOpenId_, openId_, accessToken_, headUrl_;
    std::string gender_ = "m";
    std::string country_, province_, city_, cityCode_;
    bool inited_ = false;
};

}  // namespace client
