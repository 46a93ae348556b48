#pragma once

namespace Assets::Brindle::Utility {

// A state-registration routine of an owner: a private `void SetupState<Name>()`
// that calls StateMachine::Add once for its state. C++ cannot find routines by
// a marker at run time, so being marked means being listed: the owner names
// each of its routines once, in the list it gives to StateMachine::Setup.
template <class Owner>
using SetupStateAttribute = void (Owner::*)();

}  // namespace Assets::Brindle::Utility
