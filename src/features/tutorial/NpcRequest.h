#pragma once

#include <cstdint>

namespace features {

// The characters of the tutorial's conversations. Mina_Unk and Mina share a
// model and count as one character on screen; only their names differ.
enum class TutorialNpc : int32_t { None = 0, Daz = 1, Mina_Unk = 2, Mina = 3, Qirathna = 4, Dorav = 5, Ruzoz = 6, Hellmag = 7 };

enum class NpcFace : int32_t { None = 0, Left = 1, Right = 2 };

// A horizontal place in percent of the character camera's width; None is
// also "no place given".
enum class Position : int32_t {
    None = 0,
    LeftOutOfScreen = -40,
    OneFifth = 20,
    OneFifth5 = 25,
    OneFifth10 = 30,
    TwoFifth = 40,
    ThreeFifth = 60,
    FourFifth = 80,
    FourFifth5 = 85,
    FourFifth10 = 95,
    FiveFifth = 100,
    RightOutOfScreen = 140
};

// Places and turns one character of one dialog line. The builders set only
// the fields they name and return the request, so calls chain.
struct NpcRequest {
    explicit NpcRequest(TutorialNpc npc) : npc(npc) {}

    // Enters from the left edge to a fifth of the width.
    NpcRequest& LeftScreen() {
        initPosition = Position::LeftOutOfScreen;
        startPosition = Position::OneFifth;
        return *this;
    }
    // Enters from the right edge to four fifths of the width.
    NpcRequest& RightScreen() {
        initPosition = Position::RightOutOfScreen;
        startPosition = Position::FourFifth;
        return *this;
    }
    NpcRequest& SetInitPosition(Position position) {
        initPosition = position;
        return *this;
    }
    NpcRequest& SetStartPosition(Position position) {
        startPosition = position;
        return *this;
    }
    NpcRequest& SetEndPosition(Position position) {
        endPosition = position;
        return *this;
    }
    NpcRequest& SetStartFace(NpcFace face) {
        startFace = face;
        return *this;
    }
    NpcRequest& SetFaceAfterMoveWhenStart(NpcFace face) {
        faceAfterFinishMoveWhenStart = face;
        return *this;
    }
    NpcRequest& DisableInitModel() {
        enableInit = false;
        return *this;
    }

    TutorialNpc npc;
    // Where a newly made model is first placed (None: at its start position).
    Position initPosition = Position::None;
    // Where the model stands, or moves to, when the line starts.
    Position startPosition = Position::None;
    // Where the speaker walks once the line is typed out (None: no move).
    Position endPosition = Position::None;
    NpcFace startFace = NpcFace::None;
    NpcFace faceAfterFinishMoveWhenStart = NpcFace::None;
    // A model is made for this character when there is none yet.
    bool enableInit = true;
};

}  // namespace features
