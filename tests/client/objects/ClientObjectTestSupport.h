// The screen-object fixture under the client's rules and event numbering.
#pragma once

#include "client/app/ClientProgramInfo.h"
#include "engine/objects/ObjectRules.h"
#include "tests/engine/text/TextTestSupport.h"

namespace clienttest {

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
