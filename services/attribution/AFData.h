// The shape of the attribution SDK's conversion data, member by member.
// Nothing fills or reads it; the wrapper reads the keys it needs directly.
#pragma once

#include <string>

struct AFData {
    std::string install_time;
    std::string af_status;
    bool is_first_launch = false;
    std::string af_referrer_customer_id;
    std::string af_referrer_uid;
    std::string media_source;
};
