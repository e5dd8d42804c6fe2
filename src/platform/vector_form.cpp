/*
 * Keeps a QPicture's data inside a Picture as a text entry under one fixed key, and rebuilds the
 * QPicture from it.
 */
#include "platform/vector_form.h"

#include <QByteArray>

namespace amp {
namespace {

const QString kVectorFormKey = QStringLiteral("ampelune-vector-form");

}  // namespace

void attach_vector_form(Picture& picture, const QPicture& form) {
  const QByteArray bytes(form.data(), static_cast<qsizetype>(form.size()));
  // Base64 turns the binary data into plain ASCII, which passes through a QString unchanged.
  picture.setText(kVectorFormKey, QString::fromLatin1(bytes.toBase64()));
}

std::optional<QPicture> vector_form(const Picture& picture) {
  const QString text = picture.text(kVectorFormKey);
  if (text.isEmpty()) return std::nullopt;
  const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
  QPicture form;
  form.setData(bytes.constData(), static_cast<uint>(bytes.size()));
  // An entry that decodes to no data counts as no vector form, like a missing one.
  if (form.isNull()) return std::nullopt;
  return form;
}

}  // namespace amp
