// The screen-object fixture under the client's rules and event numbering.
#pragma once

#include "client/app/ClientProgramInfo.h"
#include "engine/objects/ObjectRules.h"
#include "engine/script/Script.h"
#include "tests/engine/text/TextTestSupport.h"

namespace clienttest {

// A caller that counts how often it is woken.
class Waiter : public Script {
public:
    void AdvanceAfter(std::int32_t ticks) override {
        Script::AdvanceAfter(ticks);
        if (ticks == 0) ++wakes_;
    }
    int wakes_ = 0;
};

class ClientFixture : public texttest::TextFixture {
protected:
    void SetUp() override {
        SetProgramInfo(VelkinProgramInfo());
        SetObjectRules(ObjectRules::Client);
        TextFixture::SetUp();
    }
    void TearDown() override {
        TextFixture::TearDown();
        SetObjectRules(ObjectRules::Main);
        SetProgramInfo(ZarnProgramInfo());
    }
};

}  // namespace clienttest
