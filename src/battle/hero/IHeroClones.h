#pragma once
// IHeroClones: the Replication skill's two clone figures taking over from the hero and giving
// it back. The gun answers; the battle's builder installs it in the skill manager's heroClones
// seam. Nobody installed: the skill changes only the session's replication rate.

namespace bloomhold {

class IHeroClones {
public:
    // The two clones take over from the main figure.
    virtual void Replication() = 0;
    // The main figure takes over again.
    virtual void CancelReplication() = 0;

protected:
    IHeroClones() = default;
    IHeroClones(const IHeroClones&) = default;
    IHeroClones& operator=(const IHeroClones&) = default;
    ~IHeroClones() = default;
};

}  // namespace bloomhold
