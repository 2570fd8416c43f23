#include "userdata/records/UserSeasonProgress.h"

#include "platform/json/Mapper.h"

namespace userdata {

UserSeasonProgress::UserSeasonProgress(int64_t l, int64_t ls, int64_t m, int64_t s, TierName t, int64_t w, int64_t ws)
    : l(l), ls(ls), m(m), s(s), t(helpers::EnumToString(t)), w(w), ws(ws) {
    // The server works the rate out in single precision; so does the copy here.
    wr = w == 0 ? 0 : static_cast<int64_t>(static_cast<float>(w) / static_cast<float>(l + w) * 100.0f);
    const int64_t tier = static_cast<int64_t>(t);
    if (tier >= 5) {
        m_wr = m * 1000 + wr;
        t_m_wr = m_wr + 100000000;
    }
    s_wr = s * 1000 + wr;
    t_wr = wr + tier * 1000;
}

TierName UserSeasonProgress::ShowTier() const { return helpers::EnumValueOf<TierName>(t).value_or(TierName::Undefined); }

const platform::json::FieldTable<UserSeasonProgress>& UserSeasonProgress::JsonFields() {
    using S = UserSeasonProgress;
    static const auto table = platform::json::FieldTable<S>("UserSeasonProgress")
                                  .Field("l", &S::l)
                                  .Field("ls", &S::ls)
                                  .Field("m", &S::m)
                                  .Field("m_wr", &S::m_wr)
                                  .Field("s", &S::s)
                                  .Field("s_wr", &S::s_wr)
                                  .Field("t", &S::t)
                                  .Field("t_m_wr", &S::t_m_wr)
                                  .Field("t_wr", &S::t_wr)
                                  .Field("w", &S::w)
                                  .Field("wr", &S::wr)
                                  .Field("ws", &S::ws);
    return table;
}

}  // namespace userdata
