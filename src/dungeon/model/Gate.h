#pragma once

namespace dungeon {

// The barrier between two stages: closed while a stage is fought, opened
// when it is cleared, closed and sealed for good once the hero moved on.
class Gate {
public:
    virtual ~Gate() = default;

    // A sealed gate throws "Gate is sealed, cannot open" / "... cannot close".
    void Open();
    void Close();
    bool IsSealed() const { return sealed_; }
    void Seal() { sealed_ = true; }

    virtual bool IsOpened() const = 0;
    virtual bool IsClosed() const = 0;
    virtual bool IsOpening() const = 0;
    virtual bool IsClosing() const = 0;
    // dt in seconds.
    virtual void Update(float dt) = 0;

protected:
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;

private:
    bool sealed_ = false;
};

}  // namespace dungeon
