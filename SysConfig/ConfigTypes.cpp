#include "SysConfig/ConfigTypes.h"

int LoginErrorResultCode(int error)
{
    if (error >= 1 && error <= 7)
        return 10 + (error - 1);
    if (error == 8 || error == 9)
        return 17;
    return CONFIG_RESULT_LOGIN_ERROR;
}

int ConfigResultCode(int configType, int result)
{
    static const int kFailCode[] = {3, 3, 5, 4, 6, 7, 8, 9};
    if (result != 0)
        return CONFIG_RESULT_SUCCESS;
    if (configType < 0 || configType > 7)
        return 3;
    return kFailCode[configType];
}
