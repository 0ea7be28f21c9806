/*
 * Sorts its own copy and truncates the index: ten samples at 0.95 give index 8.
 */
#include "support/Percentile.h"

#include <algorithm>

double percentile(QList<double> samples, double share)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples.at(qsizetype(share * double(samples.size() - 1)));
}
