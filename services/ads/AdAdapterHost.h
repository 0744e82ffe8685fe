// What an ad adapter asks of the hub that serves it: the play counter of
// watched videos, and, for the mediation network whose start brings the other
// services up, the attribution start and the login day. The hub hands itself
// to each adapter it uses; an adapter on its own keeps no counts.
#pragma once

class AdAdapterHost {
public:
    virtual ~AdAdapterHost() = default;
    virtual void AddShowADRewardCount() = 0;
    virtual void StartAFSDK(bool forNonGDPRUser, bool consented) = 0;
    virtual void AddLoginGameCount() = 0;
};
