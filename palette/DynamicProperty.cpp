#include "DynamicProperty.h"

HRESULT createModuleRegistrar(ComPtr<IRegistrar>& registrar)
{
    return createRegistrar(L"MODULE_FIXED", registrar);
}

HRESULT answerPaletteText(BSTR* output, UINT id)
{
    return answerResourceText(output, CComModule::instance().resourceInstance(), id);
}

HRESULT answerNumber(VARIANT* output, LONG number)
{
    VariantInit(output);
    output->vt = VT_I4;
    output->lVal = number;
    return S_OK;
}

HRESULT numberFrom(VARIANT value, LONG& number)
{
    // A review status uses all 32 bits, so an unsigned one must not be converted by its value.
    if (value.vt == VT_I4 || value.vt == VT_UI4)
        return answer(&number, value.lVal);

    Variant converted;
    if (FAILED(VariantChangeType(&converted, &value, 0, VT_I4)))
        return E_INVALIDARG;
    return answer(&number, converted.lVal);
}
