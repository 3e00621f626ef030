#pragma once
// What the game controller needs of the main screen beyond opening it: closing its extra
// panel before the bestiary guide (mission 131). The main screen's window class implements
// it; the controller finds it on the window UIManager returns for MainWindow.

namespace bloomhold {

class IMainWindowExtra {
public:
    virtual void CheckHideExtra() = 0;

protected:
    IMainWindowExtra() = default;
    IMainWindowExtra(const IMainWindowExtra&) = default;
    IMainWindowExtra& operator=(const IMainWindowExtra&) = default;
    virtual ~IMainWindowExtra() = default;
};

}  // namespace bloomhold
