/*
 * Runs a provider call against a loopback server with a canned reply; by default a failed QVERIFY
 * or QCOMPARE leaves only this function, so the caller carries on.
 */
#include "support/BatchReplyCheck.h"

#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"

void checkBatchReply(const BatchSend &send, int status, const QByteArray &body,
                     const QStringList &translations, const AppError &error)
{
    RemoteServiceFixture fixture;
    fixture.server().answerAll(LoopbackHttpServer::Response::text(body, status));
    CompletionRecorder<QStringList> recorder;
    send(RemoteServiceFixture::blocksOf({"one", "two"}), recorder.completion());
    QVERIFY(recorder.wait());
    // An empty domain alone marks the expected error as none, whatever its other fields hold.
    if (error.domain.isEmpty()) {
        QCOMPARE(*recorder.value(), translations);
    } else {
        QVERIFY(!recorder.value());
        QCOMPARE(*recorder.error(), error);
    }
}
