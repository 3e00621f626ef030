#pragma once
// IHeroFigure: the stored hero form changed without a fight-state change (a rebirth), so the
// hero is drawn again. The gun answers; the battle's builder installs it in
// StoreHooks::heroFigure. Nobody installed: nothing is redrawn.

namespace bloomhold {

class IHeroFigure {
public:
    // Rebuilds the hero's figures for the stored form.
    virtual void ChangePlayerDisplay() = 0;

protected:
    IHeroFigure() = default;
    IHeroFigure(const IHeroFigure&) = default;
    IHeroFigure& operator=(const IHeroFigure&) = default;
    ~IHeroFigure() = default;
};

}  // namespace bloomhold
