#pragma once

/// Something that holds texts from the string table.
class ILocalazable
{
public:
    /// Looks them up again.
    virtual void updateStrings() = 0;

protected:
    ~ILocalazable() = default;
};
